#pragma once
// The in-level HUD as far as the play layer drives it: it records what it is shown and told,
// answers with marks a test sets, and runs the banner's and the element's callbacks when the
// test says (at once by default).
#include <functional>
#include <string>
#include <vector>

#include "play/hud/IGameHud.h"
#include "play/hud/IHudLevel.h"

namespace qb::testing {

class RecordingHud : public IGameHud {
 public:
  void SetRemainingbubbleText(int32_t count) override {
    shots = count;
    Note("shots " + std::to_string(count));
  }
  void SetFireEnergyBar(float cur, float max) override { fire = {cur, max}; }
  void SetBombEnergyBar(bool isFull) override { bombFull = isFull; }
  engine::Vec2 GetFireBallUIWorldPosition() const override { return {}; }
  engine::Vec2 GetRocketCollectPosition() const override { return rocketMark; }
  bool CanUseFreePropBombBall() const override { return collectsBombs; }
  bool CanUseFreePropFireBall() const override { return false; }
  void UseFreeFireBall() override {}
  void UseFreeBombBall() override {}
  void InitWith(IHudLevel* level, LevelType, const LevelMeta&) override {
    hudLevel = level;
    Note("InitWith");
  }
  void Clear() override { Note("Clear"); }
  bool IsFirstTry() const override { return firstTry; }
  engine::Vec2 GetBallTopPosition() const override { return ballTop; }
  float GetBallFallPosition() const override { return ballFall; }
  engine::Vec2 GetBatteryPosition() const override { return batteryMark; }
  void SetPlayOnRemainingbubbleText(int32_t count, Callback callback) override {
    Note("count up " + std::to_string(count));
    countedUp = std::move(callback);
  }
  void SetScoreText(int32_t score, bool immediately) override {
    shownScore = score;
    Note("score " + std::to_string(score) + (immediately ? " at once" : ""));
  }
  void SetRemainderBubbles(int32_t count) override {
    targets = count;
    Note("targets " + std::to_string(count));
  }
  void ShowPopAllBubbles(Callback callBack) override {
    Note("banner");
    Hold(std::move(callBack));
  }
  void ShowNewElement(const RDTeachData::TeachData& teachData, Callback callback) override {
    Note("element " + std::to_string(teachData.teach_elementId));
    Hold(std::move(callback));
  }
  void RunEnterAction() override { Note("RunEnterAction"); }
  void SwapTeach(bool isShow) override { Note(std::string("SwapTeach ") + (isShow ? "on" : "off")); }
  void SetTeach(bool enable) override { Note(std::string("SetTeach ") + (enable ? "on" : "off")); }
  void ShowTeachTb(bool, TeachType) override {}
  void SetUITouchEnable(bool enable) override {
    touchEnabled = enable;
    Note(std::string("touch ") + (enable ? "on" : "off"));
  }
  void HideTitle() override { Note("HideTitle"); }
  void ShowTitle() override { Note("ShowTitle"); }
  void ClearPropTips() override { Note("ClearPropTips"); }
  void ShowTapToSkip(Callback callback) override {
    Note("ShowTapToSkip");
    skip = std::move(callback);
  }
  void HideTapToSkip() override { Note("HideTapToSkip"); }
  void BombCollect() override { ++bombsCollected; }
  engine::Vec2 GetBombCollectPosition() const override { return bombMark; }
  bool IsPropTeach() const override { return propTeach; }
  void ShowPropTeach() override { Note("ShowPropTeach"); }
  std::string GetPropTeachName() const override { return "teach_lv13"; }
  void EndPropTeach() override { Note("EndPropTeach"); }
  engine::Vec2 GetBallNumPosition() const override { return ballNumMark; }
  void SetPropBarActive(bool active) override { Note(std::string("prop bar ") + (active ? "on" : "off")); }

  // The calls whose names start with `prefix`, in order.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  bool Called(const std::string& call) const { return !Calls(call).empty(); }
  // Runs the banner's or the element's held callback.
  void EndBanner() {
    if (Callback held = std::move(held_)) held();
  }

  // Marks in world units; the defaults stand where the shipped layout puts them on the design
  // screen.
  engine::Vec2 ballTop{0, 4.4f}, batteryMark{0, -4.5f}, bombMark{-2.9f, -5.44f}, rocketMark{2.9f, -5.44f}, ballNumMark{0, -6.1f};
  float ballFall = -6.0f;
  bool firstTry = false, propTeach = false, collectsBombs = false;
  // A banner's or element's callback waits for EndBanner instead of running at once.
  bool holdBanner = false;

  IHudLevel* hudLevel = nullptr;
  int32_t shots = -1, shownScore = -1, targets = -1, bombsCollected = 0;
  engine::Vec2 fire{-1, -1};
  bool bombFull = false, touchEnabled = true;
  Callback skip, countedUp;
  std::vector<std::string> calls;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
  void Hold(Callback callback) {
    if (holdBanner)
      held_ = std::move(callback);
    else if (callback)
      callback();
  }
  Callback held_;
};

}  // namespace qb::testing
