/*
 * Checks a chain of seven daily tasks that is drawn once per local day, filled by progress from
 * wins and paid out by position. SetUp loads the model and then hands it a small table whose
 * numbers reveal the row and position they came from. CheckDailyTaskRefresh decides whether a new
 * chain is due and resets the counters, AddTaskProgress then moves along the chain, and both work
 * on the user's record that the tests read directly. Random choices come from scripted draws, so
 * the order in which the model draws is part of what is tested.
 */
#include "events/dailytask/DailyTaskSystem.h"

#include <optional>
#include <utility>
#include <vector>

#include "EventsFixture.h"
#include "foundation/FakeClock.h"
#include "foundation/TimeUtil.h"

using qb::DailyTaskSystem;
using qb::DateTime;
using qb::DateTimeKind;
using qb::ItemPairs;
using qb::ItemType;
using Chain = std::vector<std::pair<int32_t, int32_t>>;

namespace {
// Row k asks 10 × (k + 1) + position and rewards position + 1 coins.
std::vector<qb::RDDailyTaskData::DailyTask> Table() {
  std::vector<qb::RDDailyTaskData::DailyTask> rows(7);
  // No two cells share a target: row 0 runs from 10 to 16 and row 6 from 70 to 76, so a wrong row
  // or position shows up in the expected chain.
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < 7; ++i) {
      rows[static_cast<size_t>(k)].task_ask.push_back(10 * (k + 1) + i);
      rows[static_cast<size_t>(k)].task_reward.push_back({ItemType::Golds, i + 1});
    }
  return rows;
}

class DailyTaskSystemTest : public eventstest::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    // The table is set after Load and before any refresh, because a chain cannot be drawn from an
    // empty table.
    Tasks().Load();
    Tasks().SetDailyTasks(Table());
  }
  DailyTaskSystem& Tasks() { return *DailyTaskSystem::GetInstance(); }
  qb::DailyTaskRef& Record() { return User().dailyTaskRef; }
  // Moves the clock to a given UTC moment, ending the earlier fake clock first.
  void At(const DateTime& utc) {
    clock.reset();
    clock.emplace(utc);
  }

  eventstest::ScriptedDraws draws;
  std::optional<qb::testing::FakeClock> clock;
};
}  // namespace

TEST_F(DailyTaskSystemTest, ANewDayDrawsTheChainAndSaves) {
  // Fills the counters with values other than 0 so that the reset by the new day can be seen.
  Record().todayProgress = 3;
  Record().currentTaskProgess = 4;
  Record().taskProgressDelta = 2;
  Record().roundProgressDelta = 1;
  Record().preRoundTaskProgress = 5;
  EXPECT_TRUE(Tasks().GetHasShowGuideToday());
  Tasks().CheckDailyTaskRefresh(8, false);
  int32_t today = static_cast<int32_t>(qb::TimeUtil::LocalDayNumber());
  EXPECT_EQ(Record().localDays, today);
  EXPECT_EQ(Record().todayProgress, 0);
  EXPECT_EQ(Record().currentTaskProgess, 0);
  EXPECT_EQ(Record().taskProgressDelta + Record().roundProgressDelta + Record().preRoundTaskProgress, 0);
  EXPECT_EQ(Record().todayTasksVec, DailyTaskSystem::kFirstChain);
  EXPECT_EQ(Record().curTaskTopLv, 8);
  EXPECT_FALSE(Tasks().GetHasShowGuideToday());
  EXPECT_EQ(Saved()->dailyTaskRef, Record());

  // the same day changes and saves nothing
  Tasks().SetHasShowGuideToday(true);
  // A marker value: it survives if the refresh leaves the record alone, and the saved copy keeps
  // its 0 because nothing is written.
  Record().currentTaskProgess = 9;
  Tasks().CheckDailyTaskRefresh(8, false);
  EXPECT_EQ(Record().currentTaskProgess, 9);
  EXPECT_EQ(Saved()->dailyTaskRef.currentTaskProgess, 0);
  // a video redraws at once and keeps the guide flag; the first chain stays until the first box
  Tasks().CheckDailyTaskRefresh(8, true);
  EXPECT_EQ(Record().currentTaskProgess, 0);
  EXPECT_EQ(Record().todayTasksVec, DailyTaskSystem::kFirstChain);
  EXPECT_TRUE(Tasks().GetHasShowGuideToday());
  // a clock set back keeps the stored chain
  Record().localDays = today + 3;
  // The stored day now lies three days ahead of the clock. A mere difference between the days must
  // not trigger a new chain, or setting the clock back would give one.
  Record().currentTaskProgess = 9;
  Tasks().CheckDailyTaskRefresh(8, false);
  EXPECT_EQ(Record().currentTaskProgess, 9);
}

TEST_F(DailyTaskSystemTest, LaterChainsAreShuffledWithTargetsByPositionAndFactor) {
  // Without this flag the model would keep handing out the fixed first chain, and no draw would be
  // used.
  Record().finishFirstTask = true;
  // draws without replacement from 7, 6, ... 1 remaining: rows 6, 0, 5, 1, 4, 2, 3
  draws.Raw({6, 0, 4, 0, 2, 0, 0});
  Tasks().UpdateTodayTasks(399);
  EXPECT_FLOAT_EQ(Record().factor, 1.0f);
  // The target is read at the position in the chain, not at the row number: row 5 stands at
  // position 2 and asks 60 + 2 = 62.
  EXPECT_EQ(Record().todayTasksVec, (Chain{{6, 70}, {0, 11}, {5, 62}, {1, 23}, {4, 54}, {2, 35}, {3, 46}}));
  // The factor grows by 0.2 for each full 400 levels, so 799 still has 1.2 and 800 moves on to
  // 1.4.
  for (auto [top, factor] : {std::pair{400, 1.2f}, {799, 1.2f}, {800, 1.4f}, {1200, 1.6f}}) {
    EXPECT_FLOAT_EQ(DailyTaskSystem::Factor(top), factor) << top;
    Tasks().UpdateTodayTasks(top);  // identity order with the fallback draws
    Chain expected;
    // Targets are scaled and then rounded to the nearest whole number. Row 1 at position 1 asks
    // 21, which at 1.2 becomes 25.2 and is stored as 25.
    for (int i = 0; i < 7; ++i)
      expected.emplace_back(i, static_cast<int32_t>(std::nearbyint(factor * static_cast<float>(10 * (i + 1) + i))));
    EXPECT_EQ(Record().todayTasksVec, expected) << top;
  }
  EXPECT_EQ(Tasks().GetTodayTasks()[0], (std::pair<int32_t, int32_t>{0, 16}));  // 1.6 × 10
  EXPECT_EQ(Record().curTaskTopLv, 1200);
  // no table: the chain stays
  Tasks().SetDailyTasks({});
  // With an empty table the call leaves the record untouched, including the level the chain was
  // drawn for.
  Tasks().UpdateTodayTasks(5);
  EXPECT_EQ(Record().curTaskTopLv, 1200);
}

TEST_F(DailyTaskSystemTest, ProgressCompletesAtMostOneTaskAWin) {
  Tasks().CheckDailyTaskRefresh(8, false);
  // Fixes the first target at 30 so that the sums below do not depend on the first chain's own
  // numbers.
  Record().todayTasksVec[0].second = 30;
  Tasks().AddTaskProgress(20);
  EXPECT_EQ(Record().currentTaskProgess, 20);
  EXPECT_EQ(Record().taskProgressDelta, 20);
  EXPECT_EQ(Record().roundProgressDelta, 0);
  // 20 + 15 passes 30, so the task completes and the surplus 5 is lost, not carried into the next
  // task. The delta is 10, the part that was still missing, and the progress before this win is
  // kept as 20.
  Tasks().AddTaskProgress(15);
  EXPECT_EQ(Record().todayProgress, 1);
  EXPECT_EQ(Record().currentTaskProgess, 0);
  EXPECT_EQ(Record().taskProgressDelta, 10);
  EXPECT_EQ(Record().roundProgressDelta, 1);
  EXPECT_EQ(Record().preRoundTaskProgress, 20);
  EXPECT_EQ(Tasks().GetCurrentTaskTarget(), DailyTaskSystem::eDeflecteWall);
  // zero and negative progress are ignored
  Tasks().AddTaskProgress(0);
  Tasks().AddTaskProgress(-4);
  EXPECT_EQ(Record().taskProgressDelta, 10);
  // far past the target still completes only that task
  Tasks().AddTaskProgress(1000);
  EXPECT_EQ(Record().todayProgress, 2);
  // The delta describes the latest win and replaces the 10 from before; 15 is what the second task
  // still lacked.
  EXPECT_EQ(Record().taskProgressDelta, 15);
  // Five more wins finish tasks three to seven, one each. After that no task is current and
  // further progress is ignored.
  for (int i = 0; i < 5; ++i) Tasks().AddTaskProgress(1000);
  EXPECT_EQ(Record().todayProgress, 7);
  EXPECT_EQ(Tasks().GetCurrentTaskTarget(), DailyTaskSystem::eDefault);
  Tasks().AddTaskProgress(5);
  EXPECT_EQ(Record().todayProgress, 7);
  EXPECT_EQ(Record().currentTaskProgess, 0);

  // Clears the deltas in the saved record too, while the number of finished tasks stays.
  Tasks().ResetProgressDelta(true);
  EXPECT_EQ(Saved()->dailyTaskRef.taskProgressDelta, 0);
  EXPECT_EQ(Saved()->dailyTaskRef.todayProgress, 7);
}

TEST_F(DailyTaskSystemTest, OpeningLevelAndCountdown) {
  EXPECT_FALSE(DailyTaskSystem::IsOpen(7));
  EXPECT_TRUE(DailyTaskSystem::IsOpen(8));
  EXPECT_EQ(DailyTaskSystem::GetOpenLevel(), 8);
  At(DateTime(2024, 3, 10, 23, 59, 59, 0, DateTimeKind::Utc));
  EXPECT_EQ(DailyTaskSystem::GetCountDown(), 1);
  At(DateTime(2024, 3, 11, 0, 0, 0, 0, DateTimeKind::Utc));
  // At midnight itself the countdown starts over with a full day instead of showing 0.
  EXPECT_EQ(DailyTaskSystem::GetCountDown(), 86400);
}

TEST_F(DailyTaskSystemTest, GiftBoxes) {
  // the first box ever: 100 coins and one of each prop, and the first task counts as finished
  EXPECT_EQ(Tasks().GetGiftBoxReward(5), (ItemPairs{{ItemType::Golds, 100},
                                                    {ItemType::VortexBall, 1},
                                                    {ItemType::AddThreeBall, 1},
                                                    {ItemType::LightingBall, 1},
                                                    {ItemType::ColourfulBall, 1}}));
  EXPECT_TRUE(Record().finishFirstTask);
  // The draw selects an extra prop, and boardTop must have reached that prop's level: 29 for draw
  // 0, 39 for draw 1 and 56 for draw 2. Below it the box holds 110 coins instead of 100 and no
  // extra prop. The last item depends on the user's own top level: a vortex ball up to 39, a
  // silver card bag from 40. The case with 38 and 40 keeps the two levels apart.
  struct Case {
    uint32_t draw;
    int boardTop, top;
    ItemPairs box;
  };
  for (const Case& c : {
           Case{0, 29, 29, {{ItemType::Golds, 100}, {ItemType::LightingBall, 1}, {ItemType::VortexBall, 1}}},
           Case{0, 28, 28, {{ItemType::Golds, 110}, {ItemType::VortexBall, 1}}},
           Case{1, 39, 39, {{ItemType::Golds, 100}, {ItemType::AddThreeBall, 1}, {ItemType::VortexBall, 1}}},
           Case{1, 38, 40, {{ItemType::Golds, 110}, {ItemType::SilverCardBag, 1}}},
           Case{2, 55, 55, {{ItemType::Golds, 110}, {ItemType::SilverCardBag, 1}}},
           Case{2, 56, 56, {{ItemType::Golds, 100}, {ItemType::ColourfulBall, 1}, {ItemType::SilverCardBag, 1}}},
       }) {
    User().topLevelId = c.top;
    draws.Raw({c.draw});
    EXPECT_EQ(Tasks().GetGiftBoxReward(c.boardTop), c.box) << c.draw << " at " << c.boardTop;
  }
}

TEST_F(DailyTaskSystemTest, TaskRewardsByChainPosition) {
  Tasks().CheckDailyTaskRefresh(8, false);
  // The reward follows the position in the chain, so position 0 pays 1 coin whichever row stands
  // there. Positions outside 0 to 6 give an empty list.
  EXPECT_EQ(Tasks().GetTaskReward(0), (ItemPairs{{ItemType::Golds, 1}}));
  EXPECT_EQ(Tasks().GetTaskReward(6), (ItemPairs{{ItemType::Golds, 7}}));
  EXPECT_TRUE(Tasks().GetTaskReward(7).empty());
  EXPECT_TRUE(Tasks().GetTaskReward(-1).empty());
}
