/*
 * Checks the countdown widget in two ways: the formatter on its own, and the component driven by
 * engine frames. The frame-driven tests create the engine first and then the timer, set a
 * remaining time, run a fixed number of frames and read the outcome from event listeners, getters
 * and label texts. One test swaps the wall clock for a variable to imitate time spent in the
 * background, and the last one builds the widget from a JSON layout instead of by hand.
 */
#include "screens/shell/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "screens/ScreensComponents.h"

namespace {

using qb::Timer;

// A timer with one label, and what it raised.
struct TimerRun {
  // Both listeners capture this, so a TimerRun must stay at the address where it was built for as
  // long as frames run.
  explicit TimerRun(bool withLabel = true) {
    auto* object = engine::GameObject::Create("timer");
    timer = object->AddComponent<Timer>();
    if (withLabel) {
      label = engine::GameObject::Create("label", object->transform())->AddComponent<engine::Text>();
      timer->defaultTimeTexts.emplace_back(label);
    }
    timer->OnTimeFinish.Add([this] { ++finished; });
    // What each frame shows (this listener runs before the widget's own, which writes the labels).
    timer->CustomDisplayTime.Add([this](float seconds) {
      // Formats with the same function the cases above the frame tests pin, so an entry can be
      // compared directly with a label's text.
      shown.push_back(Timer::FormatTime(seconds));
      ++displayed;
    });
  }
  Timer* timer = nullptr;
  engine::Text* label = nullptr;
  std::vector<std::string> shown;
  int finished = 0, displayed = 0;
};

}  // namespace

TEST(TimerTest, TheTimeLeftReadsAsHoursBelowFourDaysAndAsDaysFromThen) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // The sums follow from the second added before truncation: 3598.5 becomes 3599.5 and reads
  // 00:59:59, while 3599 becomes 3600 and reads 01:00:00.
  const Case cases[] = {
      {3 * 86400 + 23 * 3600 + 59 * 60 + 58.5f, "95:59:59"},  // the total hours, not modulo a day
      {4 * 86400.0f, "4 days"},
      {9 * 86400.0f + 5, "9 days"},
      {12 * 86400.0f, "12 days"},
      {0.3f, "00:00:01"},  // one second ahead, so the last second is never 00:00:00
      {3599.0f, "01:00:00"},
      {3598.5f, "00:59:59"},
      {-0.01f, "00:00:00"},
      {-5.0f, "00:00:00"},  // far below zero still reads as zero, never as a negative time
  };
  for (const Case& c : cases) EXPECT_EQ(Timer::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST(TimerTest, TheLastSecondsCountDownToOneZeroAtMostThenTheFinishIsRaisedOnce) {
  engine::Engine engine;
  TimerRun run;
  run.timer->SetTimeRemaining(0.3f);
  // At 60 frames a second 0.3 s lasts about 18 frames, so 40 leave plenty in which a second finish
  // would show up.
  engine.Run(40);
  ASSERT_FALSE(run.shown.empty());
  EXPECT_EQ(run.shown.front(), "00:00:01");
  EXPECT_LE(std::count(run.shown.begin(), run.shown.end(), "00:00:00"), 1);
  EXPECT_EQ(run.finished, 1);
  EXPECT_FALSE(run.timer->timerIsRunning());
  // Exactly zero, not the small negative rest that the last frame's step would leave.
  EXPECT_EQ(run.timer->timeRemaining(), 0.0f);
  EXPECT_EQ(run.label->text(), run.shown.back()) << "the label keeps its last text";
  // a restart counts again and finishes once more
  run.timer->SetTimeRemaining(0.05f);
  engine.Run(10);
  EXPECT_EQ(run.finished, 2);
}

TEST(TimerTest, AWidgetWithoutLabelsStillCountsAndRaisesBothEvents) {
  engine::Engine engine;
  TimerRun run(false);
  run.timer->SetTimeRemaining(0.1f);
  engine.Run(20);
  EXPECT_GT(run.displayed, 0);
  EXPECT_EQ(run.finished, 1);
}

TEST(TimerTest, TenMinutesInTheBackgroundComeOffInTheFirstFrameBack) {
  auto wall = std::chrono::steady_clock::time_point{};
  engine::WallClock::SetSourceForTests([&] { return wall; });
  engine::Engine::Options options;
  options.wallClock = true;
  engine::Engine engine(options);
  // the notices come as the platform sends them: in a frame, after its clock has moved
  std::optional<bool> notice;
  // The optional makes each notice go out once: the step sends it in the next frame and then
  // empties it.
  engine.AddFrameStep(engine::FramePhase::AfterInput, [&] {
    if (notice) engine.SendApplicationPause(*notice);
    notice.reset();
  });
  TimerRun run;
  run.timer->SetTimeRemaining(3600);
  engine.Run(1);
  // Taken after one frame, so the expected value below has to subtract just the pause frame and
  // the return frame.
  float before = run.timer->timeRemaining();
  notice = true;
  engine.Run(1);
  wall += std::chrono::minutes(10);
  notice = false;
  engine.Run(1);
  // 600 s of wall time plus two ordinary frames of 1/60 s. About 2999.95 s are left, which reads
  // as 00:50:00 with the second added.
  EXPECT_NEAR(run.timer->timeRemaining(), before - 600 - 2.0f / 60, 1e-2);
  EXPECT_EQ(run.label->text(), "00:50:00");
  // and only once
  float after = run.timer->timeRemaining();
  engine.Run(1);
  EXPECT_NEAR(run.timer->timeRemaining(), after - 1.0f / 60, 1e-3);
  // The source captures the local variable by reference, so it must be removed before the test
  // returns.
  engine::WallClock::SetSourceForTests(nullptr);
}

TEST(TimerTest, ALayoutNamesTheLabelsByPath) {
  engine::Engine engine;
  qb::RegisterScreensComponents();
  engine::Prefab layout(nlohmann::json::parse(R"({
    "name": "season", "components": [{"type": "Timer", "fields": {"defaultTimeTexts": ["a", "b/c", "missing"]}}],
    "children": [{"name": "a", "components": [{"type": "Text"}]},
                 {"name": "b", "children": [{"name": "c", "components": [{"type": "Text"}]}]}]})"));
  auto* timer = layout.Instantiate()->GetComponent<Timer>();
  ASSERT_NE(timer, nullptr);
  // The path that matches no child is dropped and leaves no null entry, so the loop below can
  // dereference each label.
  ASSERT_EQ(timer->defaultTimeTexts.size(), 2u);
  timer->SetTimeRemaining(59);
  engine.Run(2);
  for (const auto& label : timer->defaultTimeTexts) EXPECT_EQ(label->text(), "00:00:59");
}
