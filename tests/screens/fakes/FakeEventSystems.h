/*
 * Lets a test script what the screens learn from the live-event systems and see what they ask of
 * them. FakeEventSystems owns the log and the fakes, and registers each fake with its interface
 * when constructed; code that goes through the interface then reaches the fake, until destruction
 * registers null instead. Queries mostly read plain fields, simple setters write them, and the
 * logged calls append one line of fixed text that a test can compare as a string.
 */
#pragma once
// Stand-ins for the six live-event systems that the screens reach through their seams. Each
// answers from public fields a test sets and records the calls that change something, in order,
// in the shared log. FakeEventSystems installs all six for its lifetime.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/seams/IScreensCardSystem.h"
#include "screens/seams/IScreensChallengeSystem.h"
#include "screens/seams/IScreensDailyTaskSystem.h"
#include "screens/seams/IScreensDrillSystem.h"
#include "screens/seams/IScreensLeaderboardSystem.h"
#include "screens/seams/IScreensUnicornSystem.h"

namespace screenstest {

using CallLog = std::vector<std::string>;

class FakeCardSystem : public qb::IScreensCardSystem {
 public:
  explicit FakeCardSystem(CallLog& log) : log_(log) {}
  // Open from openLevel upwards, while the tutorial below is due at exactly that level: with the
  // default 40, level 41 is open but not taught.
  bool IsCardOpen(int32_t topLevel) const override { return topLevel >= openLevel; }
  bool IsTeach(int32_t topLevel) const override { return !teachDone && topLevel == openLevel; }
  bool IsShowRed() const override { return showRed; }
  std::optional<qb::NewCardData> GetRangeCardId(qb::CardType type) override {
    // Logged before the empty check, so a request that yields no card is recorded too.
    log_.push_back("Card.GetRangeCardId");
    if (!nextCard) return std::nullopt;
    // Works on a copy: the caller gets the type it asked for, while nextCard stays as the test set
    // it and answers later calls as well.
    qb::NewCardData card = *nextCard;
    card._cardType = type;
    return card;
  }
  int32_t openLevel = 40;
  bool teachDone = false, showRed = false;
  // Holds a default card from the start, so a test must reset it to get the answer without a card.
  std::optional<qb::NewCardData> nextCard = qb::NewCardData{};

 private:
  CallLog& log_;
};

// Takes no log: its setters only store, and a test checks them by reading the fields.
class FakeChallengeSystem : public qb::IScreensChallengeSystem {
 public:
  bool IsWinLevel() const override { return winLevel; }
  void IsWinLevel(bool value) override { winLevel = value; }
  bool IsFailLevel() const override { return failLevel; }
  void IsFailLevel(bool value) override { failLevel = value; }
  bool GetIsShowRedPoint() const override { return showRedPoint; }
  void SetIsShowRedPoint(bool value) override { showRedPoint = value; }
  // Due at one level only, 15 by default, until teachDone is set.
  bool IsShowTeach(int32_t topLevel) const override { return !teachDone && topLevel == openLevel; }
  bool IsOpen() const override { return open; }
  bool IsShowOpenFormToday() const override { return openFormShownToday; }
  qb::DateTime CurPage() const override { return curPage; }
  int32_t CurIndex() const override { return curIndex; }
  qb::DateTime OpenDate() const override { return openDate; }
  // Ignores the month asked for and gives the same progress for each.
  int32_t GetCurMonthPro(const qb::DateTime&) const override { return monthPro; }
  std::shared_ptr<qb::RDChallengeData> CData() const override { return data; }

  bool winLevel = false, failLevel = false, showRedPoint = true, teachDone = false, open = false,
       openFormShownToday = false;
  int32_t openLevel = 15, curIndex = 1, monthPro = 0;
  qb::DateTime openDate{2023, 7, 1, 0, 0, 0, 0, qb::DateTimeKind::Local};
  // Copies openDate once at construction, so a test that changes openDate later must set curPage
  // as well. It has to stay declared after openDate.
  qb::DateTime curPage = openDate;
  // Null until a test sets it. The getter shares the pointer, so changes made through it are
  // visible to the test.
  std::shared_ptr<qb::RDChallengeData> data;
};

class FakeDailyTaskSystem : public qb::IScreensDailyTaskSystem {
 public:
  explicit FakeDailyTaskSystem(CallLog& log) : log_(log) {}
  // A fixed limit, not a field: 7 is closed and 8 is open.
  bool IsOpen(int32_t topLevel) const override { return topLevel > 7; }
  void CheckDailyTaskRefresh(int32_t topLevel, bool isRewardAdRefresh) override {
    // Gives lines such as DailyTask.CheckDailyTaskRefresh(9,true) and changes no state.
    log_.push_back("DailyTask.CheckDailyTaskRefresh(" + std::to_string(topLevel) + "," +
                   (isRewardAdRefresh ? "true" : "false") + ")");
  }
  int32_t GetUnlockPro() const override { return unlockPro; }
  bool GetHasShowGuideToday() const override { return guideShownToday; }
  int32_t unlockPro = 0;
  bool guideShownToday = false;

 private:
  CallLog& log_;
};

class FakeDrillSystem : public qb::IScreensDrillSystem {
 public:
  explicit FakeDrillSystem(CallLog& log) : log_(log) {}
  bool IsOpen() override { return open; }
  bool IsPullSucces() const override { return pullSucces; }
  void InitConfigData(bool isRefresh) override {
    log_.push_back(std::string("Drill.InitConfigData(") + (isRefresh ? "true" : "false") + ")");
  }
  int64_t GetCountDown() override { return countDown; }
  int32_t GetFuelCount() const override { return fuel; }
  void SetFuelCount(int32_t count) override {
    // The log keeps the count asked for and the field the capped one: 45 is logged as 45 and
    // stored as 30. There is no lower limit, so a negative count is stored as it is.
    log_.push_back("Drill.SetFuelCount(" + std::to_string(count) + ")");
    fuel = std::min(count, MaxFuelCount());
  }
  int32_t MaxFuelCount() const override { return 30; }
  int32_t GetIncreFuelCount() const override { return increFuel; }
  bool IsFristOpen() const override { return fristOpen; }
  void SetFristOpen(bool value) override { fristOpen = value; }
  bool IsFristFullFuel() const override { return fristFullFuel; }
  void SetFristFullFuel(bool value) override { fristFullFuel = value; }

  bool open = false, pullSucces = false, fristOpen = false, fristFullFuel = false;
  int64_t countDown = 0;
  int32_t fuel = 0, increFuel = 0;

 private:
  CallLog& log_;
};

class FakeUnicornSystem : public qb::IScreensUnicornSystem {
 public:
  explicit FakeUnicornSystem(CallLog& log) : log_(log) {}
  bool IsUnicornOpen() override { return open; }
  bool IsPullSucces() const override { return pullSucces; }
  void InitConfigData(bool isRefresh) override {
    log_.push_back(std::string("Unicorn.InitConfigData(") + (isRefresh ? "true" : "false") + ")");
  }
  int32_t GetUniOpenTimes() const override { return openTimes; }
  int32_t GetPlayTimes() const override { return playTimes; }
  // The argument is ignored; the answer is what the test put in progressDue.
  bool UnicornProgressFormShow(bool) override { return progressDue; }
  int32_t GetFastIncre() const override { return fastIncre; }
  int32_t GetUnlockLevel() const override { return unlockLevel; }
  int32_t GetGoalLevel() const override { return goalLevel; }
  int64_t GetUnicornTimeLong() override { return timeLeft; }
  std::vector<Racer> GetUniMemberVec(bool sort, bool save) override {
    // Only a call that saves counts as a change, so plain reads leave no line.
    if (save) log_.push_back("Unicorn.GetUniMemberVec(save)");
    std::vector<Racer> copy = racers;
    // Highest score first, with ties in their given order: scores 5, 9, 5 come out as 9, the first
    // 5, the second 5. The sort runs on the copy, so racers keeps the order the test gave it.
    if (sort) std::stable_sort(copy.begin(), copy.end(), [](const Racer& a, const Racer& b) { return a.score > b.score; });
    return copy;
  }

  bool open = false, pullSucces = false, progressDue = false;
  int32_t openTimes = 0, playTimes = 0, fastIncre = 0, unlockLevel = 10, goalLevel = 10;
  int64_t timeLeft = 0;
  std::vector<Racer> racers;

 private:
  CallLog& log_;
};

class FakeLeaderboardSystem : public qb::IScreensLeaderboardSystem {
 public:
  explicit FakeLeaderboardSystem(CallLog& log) : log_(log) {}
  // The tutorial is due from level 45 on, not at a single level as in the card and challenge
  // fakes.
  bool GetIsShowTeach(int32_t topLevel) const override { return !teachDone && topLevel > 44; }
  // Both fields are needed, so clearing the red point also ends the claim.
  bool IsCanGetRoundRobinReward() override { return rewardClaimable && showRedPoint; }
  void SetIsShowRedPoint(bool value) override { showRedPoint = value; }
  void PullRoundRobinData() override { log_.push_back("Leaderboard.PullRoundRobinData"); }
  void PushRoundRobinData() override { log_.push_back("Leaderboard.PushRoundRobinData"); }
  bool teachDone = false, rewardClaimable = false, showRedPoint = true;

 private:
  CallLog& log_;
};

// All six, installed while this lives.
struct FakeEventSystems {
  FakeEventSystems() { Install(true); }
  ~FakeEventSystems() { Install(false); }
  // A copy's fakes would still write to the original's log, and its destructor would uninstall the
  // original's fakes.
  FakeEventSystems(const FakeEventSystems&) = delete;
  FakeEventSystems& operator=(const FakeEventSystems&) = delete;

  // Declared before the fakes, which hold references to it, so it is built first and destroyed
  // last.
  CallLog log;
  FakeCardSystem card{log};
  FakeChallengeSystem challenge;
  FakeDailyTaskSystem dailyTask{log};
  FakeDrillSystem drill{log};
  FakeUnicornSystem unicorn{log};
  FakeLeaderboardSystem leaderboard{log};

 private:
  // Turning off installs null, not whatever was installed before. Two of these objects alive at
  // once would therefore not nest: the first to go clears the seams for both.
  void Install(bool on) {
    qb::IScreensCardSystem::Install(on ? &card : nullptr);
    qb::IScreensChallengeSystem::Install(on ? &challenge : nullptr);
    qb::IScreensDailyTaskSystem::Install(on ? &dailyTask : nullptr);
    qb::IScreensDrillSystem::Install(on ? &drill : nullptr);
    qb::IScreensUnicornSystem::Install(on ? &unicorn : nullptr);
    qb::IScreensLeaderboardSystem::Install(on ? &leaderboard : nullptr);
  }
};

}  // namespace screenstest
