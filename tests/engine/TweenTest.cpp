/*
 * Runs tweens through whole frames and checks when they start, what they write and when they end.
 * The tests build tweens with the fixture's helpers or the Tweens factory, step the engine with
 * Frames, then read positions, recorded events and the tween's own state. The expected numbers
 * rest on sixty frames to the second: 15 frames are 0.25 s. Settings such as delay, ease and loops
 * are chained on a tween before the first frame that plays it.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Ease;
using engine::LoopType;
using engine::Space;
using engine::Tweens;
using engine::Vec3;

namespace {
class TweenTimingTest : public enginetest::TweenTest {};
}  // namespace

TEST_F(TweenTimingTest, ADelayedTweenStartsUpdatesAndCompletesOnTime) {
  // given a half-second tween after a quarter-second delay
  auto* moved = Object();
  std::vector<std::string> events;
  // Ends at x = 1 after 0.5 s, which is 30 frames of movement once the delay is over.
  auto tween = MoveX(moved, 1, 0.5f);
  tween->SetDelay(0.25f)
      .OnStart([&] { events.push_back("start@" + std::to_string(engine::Time::frameCount())); })
      .OnUpdate([&](float progress) {
        // Updates come on many frames, so just the one at full progress is noted; its place in the
        // list proves that the last update precedes completion.
        if (progress == 1) events.push_back("last update");
      })
      .OnComplete([&] { events.push_back("complete@" + std::to_string(engine::Time::frameCount())); });
  // when the delay runs, the object is untouched
  Frames(14);
  EXPECT_EQ(moved->localPosition().x, 0);
  EXPECT_TRUE(tween->IsPlaying());
  // then it starts at 0.25 s, ends at 0.75 s, and is killed then
  Frames(31);
  // 0.25 s of delay is 15 frames and 0.5 s of movement 30 more, hence the start in frame 15 and
  // the end in frame 45, the last of the 14 + 31 frames run.
  EXPECT_EQ(events, (std::vector<std::string>{"start@15", "last update", "complete@45"}));
  EXPECT_EQ(moved->localPosition().x, 1);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTimingTest, EasesAndCurvesShapeTheProgress) {
  // The keys span two seconds while the tween lasts one, so this also checks that progress is
  // stretched over the curve's range. Reading the curve at 0.5 instead of 1 would give about 0.44,
  // not 0.75.
  auto curve = std::make_shared<engine::AnimationCurve>(
      std::vector<engine::AnimationCurve::Key>{{0, 0, 1, 1}, {2, 1, 0, 0}});
  struct Case {
    const char* name;
    std::function<void(engine::Tween&)> ease;
    float atHalf;
  };
  const Case cases[] = {
      {"the default ease (out-quad)", [](engine::Tween&) {}, 0.75f},
      {"linear", [](engine::Tween& t) { t.SetEase(Ease::Linear); }, 0.5f},
      {"in-quad", [](engine::Tween& t) { t.SetEase(Ease::InQuad); }, 0.25f},
      {"out-sine", [](engine::Tween& t) { t.SetEase(Ease::OutSine); }, std::sqrt(0.5f)},
      // half-way through its keys: 0.5 + 0.125 * 2 (span) * 1 (slope)
      {"a keyframe curve", [&](engine::Tween& t) { t.SetEase(curve); }, 0.75f},
  };
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
  std::vector<engine::Transform*> moved;
  for (const auto& c : cases) {
    moved.push_back(Object(c.name));
    // Made directly instead of through MoveX, whose tweens run linearly, so that the first case
    // really gets the default ease.
    auto tween = Tweens::Move(moved.back(), Vec3{1, 0, 0}, 1, Space::Local);
    c.ease(*tween);
  }
  Frames(30);
  for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i]->localPosition().x, cases[i].atHalf, 1e-3f) << cases[i].name;
}

TEST_F(TweenTimingTest, LoopsRestartGoBackAndForthOrAddUp) {
  struct Case {
    LoopType type;
    float at1_25, at2_25, atEnd;
  };
  // With 0.25 of a loop gone, a restart is at 0.25, a yoyo on its way back at 1 - 0.25 = 0.75, and
  // an incremental one at 1 + 0.25. The yoyo ends at 1 because its third loop runs forwards again.
  const Case cases[] = {
      {LoopType::Restart, 0.25f, 0.25f, 1},
      {LoopType::Yoyo, 0.75f, 0.25f, 1},
      {LoopType::Incremental, 1.25f, 2.25f, 3},
  };
  std::vector<engine::Transform*> moved;
  std::vector<std::shared_ptr<engine::Tween>> tweens;
  int completions = 0;
  for (const auto& c : cases) {
    moved.push_back(Object());
    tweens.push_back(MoveX(moved.back()));
    tweens.back()->SetLoops(3, c.type).OnComplete([&] { ++completions; });
  }
  Frames(75);
  for (size_t i = 0; i < moved.size(); ++i) {
    EXPECT_NEAR(moved[i]->localPosition().x, cases[i].at1_25, 1e-3f) << i;
    EXPECT_EQ(tweens[i]->CompletedLoops(), 1) << i;
  }
  // 75 + 60 frames are 2.25 s, a quarter into the third and last loop, so no completion may have
  // been reported yet.
  Frames(60);
  for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i]->localPosition().x, cases[i].at2_25, 1e-3f) << i;
  EXPECT_EQ(completions, 0);
  Frames(45);
  for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i]->localPosition().x, cases[i].atEnd, 1e-5f) << i;
  // One completion per tween after its last loop, not one per loop, which would make nine.
  EXPECT_EQ(completions, 3);
}

TEST_F(TweenTimingTest, AnEndlessTweenNeverCompletes) {
  // given an endless yoyo
  auto* moved = Object();
  bool completed = false;
  auto tween = MoveX(moved);
  tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  // when ten seconds pass and it is asked to complete
  Frames(600);
  // An endless tween has no final loop to jump to, so the request leaves it playing.
  tween->Complete();
  Frames(1);
  // then it plays on until killed
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_EQ(tween->CompletedLoops(), 10);
  tween->Kill();
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTimingTest, AtTimeScaleZeroOnlyRealTimeTweensPlay) {
  // given a game-time and a real-time tween and sequence
  auto* scaled = Object("scaled");
  auto* real = Object("real");
  bool realSequenceEnded = false, scaledSequenceEnded = false;
  MoveX(scaled);
  MoveX(real)->SetIgnoreTimeScale();
  Tweens::DelayedCall(0.5f, [&] { scaledSequenceEnded = true; });
  // The last argument makes the call run on real time, as SetIgnoreTimeScale does for the tween
  // above.
  Tweens::DelayedCall(0.5f, [&] { realSequenceEnded = true; }, true);
  // when the game is paused by the time scale
  engine::Time::SetTimeScale(0);
  // One frame more than the second that the real-time tween needs.
  Frames(61);
  // then the real-time ones ran to their ends and the others did not move
  EXPECT_EQ(scaled->localPosition().x, 0);
  EXPECT_EQ(real->localPosition().x, 1);
  EXPECT_TRUE(realSequenceEnded);
  EXPECT_FALSE(scaledSequenceEnded);
}

TEST_F(TweenTimingTest, PauseHoldsATweenAndPlayResumesIt) {
  auto* moved = Object();
  auto tween = MoveX(moved);
  Frames(15);
  tween->Pause();
  Frames(30);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_NEAR(moved->localPosition().x, 0.25f, 1e-4f);
  tween->Play();
  // 60 frames have passed by now but only 30 of them count. Had the pause used up tween time, x
  // would be 1 instead of 0.5.
  Frames(15);
  EXPECT_NEAR(moved->localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTimingTest, CompleteRunsTheCallbacksAndKillDoesNot) {
  struct Case {
    const char* name;
    std::function<void(engine::Tween&)> act;
    float x;
    std::vector<std::string> events;
    bool active;
  };
  const Case cases[] = {
      {"complete before the delay ends", [](engine::Tween& t) { t.Complete(); }, 1, {"start", "complete"}, false},
      {"kill", [](engine::Tween& t) { t.Kill(); }, 0, {}, false},
      {"kill completing", [](engine::Tween& t) { t.Kill(true); }, 1, {"start", "complete"}, false},
      {"complete without auto-kill",
       [](engine::Tween& t) {
         // Without auto-kill, completing stops the tween but leaves it active, the one case here
         // where IsActive stays true.
         t.SetAutoKill(false);
         t.Complete();
       },
       1,
       {"start", "complete"},
       true},
  };
  for (const auto& c : cases) {
    auto* moved = Object(c.name);
    std::vector<std::string> events;
    auto tween = MoveX(moved);
    tween->SetDelay(0.5f).OnStart([&] { events.push_back("start"); }).OnComplete([&] { events.push_back("complete"); });
    // One frame leaves the tween well inside its 30-frame delay, so a "start" in the events must
    // come from the completing call itself.
    Frames(1);
    c.act(*tween);
    // Long enough for the delay and the whole movement, so x = 0 after a kill means that the tween
    // really stopped.
    Frames(90);
    EXPECT_EQ(moved->localPosition().x, c.x) << c.name;
    EXPECT_EQ(events, c.events) << c.name;
    EXPECT_EQ(tween->IsActive(), c.active) << c.name;
    EXPECT_FALSE(tween->IsPlaying()) << c.name;
  }
}

TEST_F(TweenTimingTest, ThrowingGameCodeIsLoggedAndTheFrameGoesOn) {
  // given a tween whose update throws, a value tween whose setter throws, and another tween
  enginetest::ErrorLines errors;
  auto* first = Object("first");
  auto* second = Object("second");
  MoveX(first)->OnUpdate([](float) { throw std::runtime_error("broken label"); });
  auto broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken setter"); }, 1, 1);
  MoveX(second);
  // when they run
  Frames(60);
  // then the callback's tween and the other ran to their ends, the setter's tween was killed,
  // and both throws were logged
  EXPECT_EQ(first->localPosition().x, 1);
  EXPECT_EQ(second->localPosition().x, 1);
  EXPECT_FALSE(broken->IsActive());
  // Asserted, not just expected, because front() on an empty list is undefined. The lower bound
  // leaves open how often the throwing update is logged.
  ASSERT_GE(errors.lines.size(), 2u);
  EXPECT_NE(errors.lines.front().find("broken label"), std::string::npos);
  // Exactly one line, since the tween is killed at the setter's first throw and never calls it
  // again.
  EXPECT_EQ(std::count_if(errors.lines.begin(), errors.lines.end(),
                          [](const std::string& line) { return line.find("broken setter") != std::string::npos; }),
            1);
}
