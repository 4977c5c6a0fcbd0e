#pragma once
#include <functional>

#include "board/seams/IAimLine.h"
#include "board/seams/IBattery.h"
#include "board/seams/IUIFormGame.h"

namespace qb::testing {

// The launcher pieces the rules ask about, answering what a test sets. The magazine's loading
// is the turn flow's, which the board tests do not play: it changes nothing.
class FakeBattery : public IBattery {
 public:
  IBubble* GetMainBall() override { return mainBall; }
  IBubble* GetSecondBall() override { return secondBall; }
  void Swap(bool) override {
    std::swap(mainBall, secondBall);
    ++swaps;
  }
  void LoadingBullets(IBubble*) override {}
  void UpdateMagazine(const std::function<IBubble*(IBubble&)>&) override {}
  bool NeedLoadingBullets() const override { return false; }
  void Chambering(IBubble*) override {}
  void RemoveShootBall() override {}
  void HideShootBubble() override {}

  IBubble* mainBall = nullptr;
  IBubble* secondBall = nullptr;
  int swaps = 0;
};

class FakeAimLine : public IAimLine {
 public:
  const AimLineData& GetAimLineData(float angle, bool) override {
    data.angle = angle;
    return data;
  }
  void ResetAimLineData() override { data.Reset(); }
  void ResetLinePoint() override { ++resets; }

  AimLineData data;
  int resets = 0;
};

class FakeUIFormGame : public IUIFormGame {
 public:
  bool CanUseFreePropBombBall() const override { return freeBomb; }
  bool CanUseFreePropFireBall() const override { return false; }
  void UseFreeFireBall() override { ++freeFireUsed; }
  void UseFreeBombBall() override { ++freeBombUsed; }

  bool freeBomb = false;
  int freeFireUsed = 0;
  int freeBombUsed = 0;
};

}  // namespace qb::testing
