#include "board/rules/GameBoardActionDataSet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

using qb::GameActionStatus;
using qb::GameBoardActionDataSet;
using qb::GameItemActionType;
using qb::IntCoord;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Runs frames until the cycle asks for erasure; returns the status each view step saw, by
// frame number (1-based), and the frame of erasure.
struct CycleLog {
  std::vector<std::pair<int, GameActionStatus>> seen;
  int erasedInFrame = 0;
};

template <class Cycle, class Step>
CycleLog RunUntilErased(GameBoardActionDataSet& record, Cycle cycle, Step step, int maxFrames) {
  CycleLog log;
  for (int frame = 1; frame <= maxFrames; ++frame) {
    bool erase = (record.*cycle)(kFrame, [&](GameBoardActionDataSet& r) {
      log.seen.emplace_back(frame, r.actionStatus);
      step(r, frame);
    });
    if (erase) {
      log.erasedInFrame = frame;
      break;
    }
  }
  return log;
}

void NoStep(GameBoardActionDataSet&, int) {}
}  // namespace

TEST(GameBoardActionDataSetTest, CreateSetsCellsStatusAndDuration) {
  // Given the constructor forms, when records are made, then cells fall back to NPOS.
  auto none = GameBoardActionDataSet::Create(GameItemActionType::kItemDelete, 0, std::vector<IntCoord>{});
  EXPECT_EQ(none->ItemPos1, IntCoord::NPOS);
  EXPECT_EQ(none->ItemPos2, IntCoord::NPOS);
  EXPECT_EQ(none->actionStatus, GameActionStatus::kStart);

  auto one = GameBoardActionDataSet::Create(GameItemActionType::kItemColorDelete, std::vector<IntCoord>{{3, 4}});
  EXPECT_EQ(one->ItemPos1, IntCoord(3, 4));
  EXPECT_EQ(one->ItemPos2, IntCoord::NPOS);
  EXPECT_EQ(one->actionDuring, 0);
  EXPECT_EQ(one->delay, 0);
  EXPECT_EQ(one->coverType, qb::Property::eBall);

  auto bare = GameBoardActionDataSet::Create(GameItemActionType::kItemFlying, GameBoardActionDataSet::GameBoardMaxAction_time);
  EXPECT_EQ(bare->ItemPos1, IntCoord::NPOS);
  EXPECT_EQ(bare->actionDuring, 100000);
  EXPECT_TRUE(bare->AwaitsItsOwnEnd());
  EXPECT_FALSE(one->AwaitsItsOwnEnd());

  auto pairs = GameBoardActionDataSet::Create(GameItemActionType::kItemUFOFlying, 0, std::vector<int32_t>{1, 2, 5, 6});
  EXPECT_EQ(pairs->ItemPos1, IntCoord(1, 2));
  EXPECT_EQ(pairs->ItemPos2, IntCoord(5, 6));
  auto single = GameBoardActionDataSet::Create(GameItemActionType::kItemUFOFlying, 0, std::vector<int32_t>{7, 8});
  EXPECT_EQ(single->ItemPos1, IntCoord(7, 8));
  EXPECT_EQ(single->ItemPos2, IntCoord::NPOS);
  for (size_t length : {0u, 1u, 3u, 5u}) {
    EXPECT_EQ(GameBoardActionDataSet::Create(GameItemActionType::kItemDelete, 0, std::vector<int32_t>(length, 1)), nullptr)
        << length;
  }
}

TEST(GameBoardActionDataSetTest, RemovalCycleOfADurationZeroRecordTakesFiveFrames) {
  // Given a record of duration 0 and delay 0,
  auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemColorDelete, std::vector<IntCoord>{{1, 1}});
  // when the removal cycle runs once a frame with a step that changes nothing,
  CycleLog log = RunUntilErased(*record, &GameBoardActionDataSet::RunDestroyCycle, NoStep, 20);
  // then the step sees kStart in frame 2, kRunning in frames 3 and 4, kFinish in frame 5.
  std::vector<std::pair<int, GameActionStatus>> expected{
      {2, GameActionStatus::kStart}, {3, GameActionStatus::kRunning}, {4, GameActionStatus::kRunning}, {5, GameActionStatus::kFinish}};
  EXPECT_EQ(log.seen, expected);
  EXPECT_EQ(log.erasedInFrame, 5);
}

TEST(GameBoardActionDataSetTest, RemovalCycleWaitsForTheDelayAndErasesAStepFinishAtOnce) {
  // Given a record with a delay of 2.5 frames whose step finishes it at the first look,
  auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemLockBreak);
  record->delay = 2.5f * kFrame;
  CycleLog log = RunUntilErased(*record, &GameBoardActionDataSet::RunDestroyCycle,
                                [](GameBoardActionDataSet& r, int) { r.actionStatus = GameActionStatus::kFinish; }, 20);
  // then the step first runs in frame 4 and the record goes in that same frame.
  ASSERT_EQ(log.seen.size(), 1u);
  EXPECT_EQ(log.seen[0], std::make_pair(4, GameActionStatus::kStart));
  EXPECT_EQ(log.erasedInFrame, 4);
}

TEST(GameBoardActionDataSetTest, RemovalCycleKeepsKNoneAndSubStatuses) {
  // Given a record whose step holds it in a sub-status, it counts its duration down like kRunning.
  auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemInkpotDelete);
  CycleLog log = RunUntilErased(*record, &GameBoardActionDataSet::RunDestroyCycle,
                                [](GameBoardActionDataSet& r, int) {
                                  if (r.actionStatus == GameActionStatus::kStart) r.actionStatus = GameActionStatus::kRunning3;
                                },
                                20);
  ASSERT_FALSE(log.seen.empty());
  std::vector<std::pair<int, GameActionStatus>> expected{
      {2, GameActionStatus::kStart}, {3, GameActionStatus::kRunning3}, {4, GameActionStatus::kFinish}};
  EXPECT_EQ(log.seen, expected);
  EXPECT_EQ(log.erasedInFrame, 4);

  // A kNone record is never promoted nor erased.
  auto idle = GameBoardActionDataSet::Create(GameItemActionType::kNone);
  idle->actionStatus = GameActionStatus::kNone;
  EXPECT_EQ(RunUntilErased(*idle, &GameBoardActionDataSet::RunDestroyCycle, NoStep, 30).erasedInFrame, 0);
  EXPECT_EQ(idle->actionStatus, GameActionStatus::kNone);
}

TEST(GameBoardActionDataSetTest, FallingCycleOfAFallRecordEndsInTheFourthFrame) {
  // Given a falling record (duration 0) whose step starts the drop and waits,
  auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemFalling, std::vector<IntCoord>{{9, 2}});
  record->delay = 0.5f;  // passed to the drop animation, never counted down here
  CycleLog log = RunUntilErased(*record, &GameBoardActionDataSet::RunFallingCycle,
                                [](GameBoardActionDataSet& r, int) {
                                  if (r.actionStatus == GameActionStatus::kRunning1) r.actionStatus = GameActionStatus::kWaiting;
                                },
                                20);
  // then kStart becomes kRunning1 without a step, the step runs in frames 2 and 3, and the
  // record goes in frame 4 without a kFinish step.
  std::vector<std::pair<int, GameActionStatus>> expected{{2, GameActionStatus::kRunning1}, {3, GameActionStatus::kWaiting}};
  EXPECT_EQ(log.seen, expected);
  EXPECT_EQ(log.erasedInFrame, 4);
  EXPECT_EQ(record->delay, 0.5f);
}

TEST(GameBoardActionDataSetTest, ARecordWaitingForACallbackThatNeverComesEndsAfterTheFallback) {
  std::vector<std::string> warnings;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  // Given a maximum-duration record whose step keeps it waiting for ever, in either cycle,
  for (auto cycle : {&GameBoardActionDataSet::RunDestroyCycle, &GameBoardActionDataSet::RunFallingCycle}) {
    auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemAddStepDelete, GameBoardActionDataSet::GameBoardMaxAction_time,
                                                 std::vector<IntCoord>{{4, 4}});
    CycleLog log = RunUntilErased(*record, cycle,
                                  [](GameBoardActionDataSet& r, int) {
                                    if (r.actionStatus != GameActionStatus::kFinish) r.actionStatus = GameActionStatus::kWaiting;
                                  },
                                  100000);
    // then it is erased a few frames after the fallback time, not after 100000 s.
    int fallbackFrames = static_cast<int>(GameBoardActionDataSet::GameBoardFallbackAction_time * 60);
    EXPECT_GT(log.erasedInFrame, fallbackFrames);
    EXPECT_LE(log.erasedInFrame, fallbackFrames + 5);
  }
  engine::Log::SetSink(previous);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("(4, 4)"), std::string::npos);
}

TEST(GameBoardActionDataSetTest, AMaximumDurationRecordStillEndsThroughItsOwnStep) {
  // Given a maximum-duration record whose step finishes it after one second,
  auto record = GameBoardActionDataSet::Create(GameItemActionType::kItemRainbowDelete, GameBoardActionDataSet::GameBoardMaxAction_time);
  CycleLog log = RunUntilErased(*record, &GameBoardActionDataSet::RunDestroyCycle,
                                [](GameBoardActionDataSet& r, int frame) {
                                  if (frame == 62) r.actionStatus = GameActionStatus::kFinish;
                                },
                                1000);
  // then it goes in that frame, and its running time counts only running frames.
  EXPECT_EQ(log.erasedInFrame, 62);
  EXPECT_NEAR(record->RunningTime(), 59 * kFrame, 1e-4);
}

TEST(GameBoardActionDataSetTest, AttachmentRunCallsInOrderThenEmpties) {
  GameBoardActionDataSet::Attachment attachment;
  attachment.Run();  // an empty list does nothing
  std::string order;
  attachment.callbacks.push_back([&] { order += "a"; });
  attachment.callbacks.push_back([&] { order += "b"; });
  attachment.Run();
  EXPECT_EQ(order, "ab");
  EXPECT_TRUE(attachment.callbacks.empty());

  // A callback that throws lets the exception pass and keeps the list.
  attachment.callbacks.push_back([] { throw std::runtime_error("boom"); });
  EXPECT_THROW(attachment.Run(), std::runtime_error);
  EXPECT_EQ(attachment.callbacks.size(), 1u);
}
