#include "foundation/OperatorDispatcher.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using qb::OperatorDispatcher;

namespace {
class OperatorDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    OperatorDispatcher::SetTickSource([this] { return tick_; });
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged_.emplace_back(line); });
    dispatcher_ = OperatorDispatcher::I();
  }
  void TearDown() override {
    engine_.reset();
    OperatorDispatcher::SetTickSource({});
    engine::Log::SetSink(previousSink_);
  }
  void Queue(int count) {
    for (int i = 0; i < count; ++i) dispatcher_->AddActionToQueue([this] { ++ran_; });
  }

  std::unique_ptr<engine::Engine> engine_;
  OperatorDispatcher* dispatcher_ = nullptr;
  uint32_t tick_ = 0xFFFFFFF0u;  // close to the wrap-around
  int ran_ = 0;
  std::vector<std::string> logged_;
  engine::Log::Sink previousSink_;
};
}  // namespace

TEST_F(OperatorDispatcherTest, HolderIsNamedAfterTheLibraryType) {
  EXPECT_EQ(dispatcher_->gameObject()->name(), "Zel.Utils.OperatorDispatcher_holder");
}

TEST_F(OperatorDispatcherTest, AtMostFiftyAttemptsAFrame) {
  Queue(60);
  EXPECT_FALSE(dispatcher_->IsAllSaved());
  engine_->Step();
  EXPECT_EQ(ran_, 50);
  engine_->Step();
  EXPECT_EQ(ran_, 60);
  EXPECT_TRUE(dispatcher_->IsAllSaved());
}

TEST_F(OperatorDispatcherTest, EmptyAttemptsCountTowardTheFifty) {
  // given an action that queues 60 more: the attempt that ran it was one of the fifty
  dispatcher_->AddActionToQueue([this] { Queue(60); });
  engine_->Step();
  EXPECT_EQ(ran_, 49);
}

TEST_F(OperatorDispatcherTest, ALongActionEndsThePassAfterItself) {
  // given a first action that takes 30 ms and a second, quick one
  dispatcher_->AddActionToQueue([this] {
    tick_ += 30;
    ++ran_;
  });
  Queue(1);
  engine_->Step();
  // then the long one ran to its end and the second waits for the next frame
  EXPECT_EQ(ran_, 1);
  engine_->Step();
  EXPECT_EQ(ran_, 2);
}

TEST_F(OperatorDispatcherTest, AThrowingActionIsLoggedAndTheNextOnesRun) {
  Queue(1);
  dispatcher_->AddActionToQueue([] { throw std::runtime_error("disk on fire"); });
  Queue(2);
  engine_->Step();
  EXPECT_EQ(ran_, 3);
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("disk on fire"), std::string::npos);
}

TEST_F(OperatorDispatcherTest, TheEndOfTheRunRunsWhatIsStillQueued) {
  Queue(120);
  engine_->Step();
  engine_.reset();
  EXPECT_EQ(ran_, 120);
}
