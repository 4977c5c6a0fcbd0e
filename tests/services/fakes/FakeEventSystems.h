/*
 * Supplies test doubles for four live-event interfaces, recording calls as ordered text or as
 * plain counters. Each registers itself when constructed and installs null when destroyed, so it
 * has to outlive the code that uses it. Two of one kind must not overlap, because the first to be
 * destroyed would unregister the other.
 */
#pragma once
#include <string>
#include <vector>

#include "services/seams/ICardSystem.h"
#include "services/seams/IChallengeSystem.h"
#include "services/seams/IDrillSystem.h"
#include "services/seams/IUnicornSystem.h"

namespace servicestest {

// Live events that record the calls the services make, installed while they live.
class FakeChallenge : public qb::IChallengeSystem {
 public:
  FakeChallenge() { Install(this); }
  ~FakeChallenge() override { Install(nullptr); }
  void Load() override { calls.push_back("Load"); }
  void AddVideoOverId(int32_t levelId) override { calls.push_back("AddVideoOverId(" + std::to_string(levelId) + ")"); }
  // Answers from a field that tests set freely, and leaves no entry in calls, so reads do not
  // disturb an expected list.
  int32_t GetCurLevelId() const override { return curLevelId; }
  void SaveData() override { calls.push_back("SaveData"); }
  std::vector<std::string> calls;
  int32_t curLevelId = 0;
};

class FakeRace : public qb::IUnicornSystem {
 public:
  FakeRace() { Install(this); }
  ~FakeRace() override { Install(nullptr); }
  int32_t UnlockLevel() const override { return unlockLevel; }
  int32_t GoalLevel() const override { return goalLevel; }
  void ResetData() override { calls.push_back("ResetData"); }
  void AddScore(int32_t lv) override { Note("AddScore", lv); }
  void SetUniStartLevel(int32_t lv) override { Note("SetUniStartLevel", lv); }
  void SetTargetLevel(int32_t lv) override { Note("SetTargetLevel", lv); }
  void SetUniOpenTime(int32_t times) override { Note("SetUniOpenTime", times); }
  void SetPlayTimes(int32_t times) override { Note("SetPlayTimes", times); }
  void SetSelfScore(int32_t score) override { Note("SetSelfScore", score); }
  // The flag is part of the recorded text, so a test can tell the two kinds of save apart.
  void SaveData(bool isSave) override { calls.push_back(isSave ? "SaveData(true)" : "SaveData(false)"); }
  std::vector<std::string> calls;
  int32_t unlockLevel = 20, goalLevel = 10;

 private:
  // Renders a call with its argument, so AddScore with 5 is recorded as "AddScore(5)".
  void Note(const char* name, int32_t value) { calls.push_back(std::string(name) + "(" + std::to_string(value) + ")"); }
};

class FakeDrill : public qb::IDrillSystem {
 public:
  FakeDrill() { Install(this); }
  ~FakeDrill() override { Install(nullptr); }
  void ResetLayoutData() override { ++layoutResets; }
  int layoutResets = 0;
};

class FakeCards : public qb::ICardSystem {
 public:
  FakeCards() { Install(this); }
  ~FakeCards() override { Install(nullptr); }
  void Load() override { ++loads; }
  int loads = 0;
};

}  // namespace servicestest
