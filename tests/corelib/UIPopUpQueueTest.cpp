#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Time.h"

namespace corelibtest {
namespace {

using qb::UI_ManagerEx;

// The queue as the manager runs it, once a frame, with windows the test closes.
class UIPopUpQueueTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    LoadScene("s");
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    WindowTest::TearDown();
  }
  // A factory that opens T and notes its letter with the frame it opened on.
  template <class T>
  qb::UIPopUpQueue::WindowFactory Opens(char letter) {
    return [this, letter]() -> qb::UI_WindowBase* {
      opened.emplace_back(letter, engine::Time::frameCount());
      return UI_ManagerEx::PopUpForm<T>(manager);
    };
  }
  // Steps until something new opens (at most limit frames); the frames stepped.
  int FramesUntilOpened(int limit = 600) {
    size_t before = opened.size();
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (opened.size() > before) return i;
    }
    return -1;
  }
  void CloseCurrent() { manager->popUps().CurrentWindow()->Close(true); }

  std::vector<std::pair<char, uint64_t>> opened;
};

TEST_F(UIPopUpQueueTest, HighestPriorityFirstEachAfterTheOneBeforeIsGone) {
  // given (1, a, 0), (5, b, 2 s), (5, c, 0) added in one frame, with the game paused
  engine::Time::SetTimeScale(0);
  manager->AddPopUiAction(1, Opens<UIFormA>('a'), 0);
  manager->AddPopUiAction(5, Opens<UIFormB>('b'), 2);
  manager->AddPopUiAction(5, Opens<UIFormC>('c'), 0);

  // b's countdown starts on the frame it is chosen, that frame counted: 2 s of real time at 60 fps
  int frames = FramesUntilOpened();
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 122);
  EXPECT_EQ(opened.back().first, 'b');
  // nothing more while b is open
  EXPECT_EQ(FramesUntilOpened(120), -1);

  // c has no delay: it opens on the frame after b is gone, the frame it is chosen
  CloseCurrent();
  EXPECT_EQ(FramesUntilOpened(), 2);  // b is destroyed at the end of the frame of the close
  EXPECT_EQ(opened.back().first, 'c');

  CloseCurrent();
  EXPECT_EQ(FramesUntilOpened(), 2);
  EXPECT_EQ(opened.back().first, 'a');
  EXPECT_EQ(manager->popUps().Count(), 0u);
}

TEST_F(UIPopUpQueueTest, AFactoryThatGivesNoWindowLetsTheNextHeadGoOnTheNextFrame) {
  manager->AddPopUiAction(
      9,
      [this]() -> qb::UI_WindowBase* {
        opened.emplace_back('x', engine::Time::frameCount());
        return nullptr;
      },
      0);
  manager->AddPopUiAction(1, Opens<UIFormA>('a'), 0);
  manager->AddPopUiAction(0, nullptr, 0);
  EXPECT_EQ(FramesUntilOpened(), 1);
  EXPECT_EQ(FramesUntilOpened(), 1);
  EXPECT_EQ(opened.back().first, 'a');

  // an empty factory opens nothing and leaves the queue
  CloseCurrent();
  Frames(3);
  EXPECT_EQ(manager->popUps().Count(), 0u);
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(UIPopUpQueueTest, ClearingEmptiesTheQueueButARunningCountdownGoesOnForTheNextEntry) {
  manager->AddPopUiAction(1, Opens<UIFormA>('a'), 1);
  Frames(1);
  manager->ClearPopUiAction();
  Frames(120);
  EXPECT_TRUE(opened.empty());

  // the countdown stood still while the queue was empty, and the next entry finishes it
  manager->AddPopUiAction(1, Opens<UIFormB>('b'), 0);
  int frames = FramesUntilOpened();
  EXPECT_GE(frames, 58);
  EXPECT_LE(frames, 61);
  EXPECT_EQ(opened.back().first, 'b');
}

TEST_F(UIPopUpQueueTest, EntriesQueuedInOneSceneOpenInTheNext) {
  manager->AddPopUiAction(1, Opens<UIFormB>('b'), 0.5f);
  Frames(1);
  LoadScene("t");
  ASSERT_GT(FramesUntilOpened(), 0);
  EXPECT_EQ(manager->GetWindow<UIFormB>()->gameObject()->scene()->name(), "t");
}

}  // namespace
}  // namespace corelibtest
