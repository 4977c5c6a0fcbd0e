/*
 * Checks which moments and ends a playhead passes when it moves from one time to another. Most
 * cases turn a step into a short text through Passed, so the order of callbacks is compared along
 * with their number. A last test adds up frame steps and asks in which frame the end is reached.
 */
#include "engine/anim/PlayheadStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PlayheadStep;

// What a step passes, as text: "m<i>" for moment i, "E" for the end.
std::string Passed(double from, double to, double duration, bool loop, const std::vector<double>& times,
                   bool stopsAtEnd = false) {
  // Moments and the end append to the same string, so their relative order shows: "m1 E m0" means
  // moment 1, the end, then moment 0.
  std::string out;
  PlayheadStep step(from, to, duration, loop, stopsAtEnd);
  step.Visit(
      times, [&](int i) { out += (out.empty() ? "m" : " m") + std::to_string(i); },
      [&] { out += out.empty() ? "E" : " E"; });
  return out;
}

struct Case {
  const char* what;
  double from, to, duration;
  bool loop;
  std::vector<double> times;
  const char* expected;
};

TEST(PlayheadStepTest, PassesMomentsAndEndsByTheCrossingRule) {
  // A step excludes its start and includes its end, and a start of -1 lets a moment at 0 pass. In
  // the loop from 0.95 to 1.05 the end falls at 1.0, and moments 0 and 0.02 follow at 1.0 and
  // 1.02. From 0.05 to 2.1, moment 0.3 last came at 1.8, the end at 2.0 and moment 0.1 at 2.1,
  // hence "m1 E m0".
  const Case cases[] = {
      {"a first step passes moments at 0", -1, 0.1, 1, false, {0, 0.1, 0.2}, "m0 m1"},
      {"a moment at the step's start does not pass again", 0.1, 0.2, 1, false, {0.1, 0.2}, "m1"},
      {"a step that stops short passes nothing", 0.1, 0.19, 1, false, {0.2}, ""},
      {"a non-looping end comes after its moments at that instant", 0.4, 0.5, 0.5, false, {0.45, 0.5}, "m0 m1 E"},
      {"a non-looping end passes once", 0.5, 0.6, 0.5, false, {0.5}, ""},
      {"a step that does not move passes nothing", 0.2, 0.2, 0.5, false, {0.2}, ""},
      {"a zero-length clip ends in its first step", -1, 0, 0, false, {0}, "m0 E"},
      {"a loop repeats its moments", 0.95, 1.05, 0.5, true, {0, 0.02, 0.4}, "E m0 m1"},
      {"a loop's end-of-loop moment comes before the end, the next start after", 0.45, 0.55, 0.5, true, {0, 0.5}, "m1 E m0"},
      {"a step over several loops ends once and passes each moment once", 0.05, 2.1, 0.5, true, {0.1, 0.3}, "m1 E m0"},
      {"a first looping step does not end at 0", -1, 0.01, 0.5, true, {0}, "m0"},
      {"a zero-length loop ends in every step that moves", 0.3, 0.4, 0, true, {0}, "E"},
  };
  for (const Case& c : cases) EXPECT_EQ(Passed(c.from, c.to, c.duration, c.loop, c.times), c.expected) << c.what;
}

TEST(PlayheadStepTest, AStepThatStopsTheLoopPassesNothingOfTheLoopThatWouldStart) {
  // Without the stop, moment 0 of the next loop would follow the end, as it does in the table
  // above.
  EXPECT_EQ(Passed(0.45, 0.5, 0.5, true, {0, 0.5}, true), "m1 E");
  // A hand-over inside a loop (a queue delay) still passes what that loop reached
  EXPECT_EQ(Passed(0.5, 0.625, 0.5, true, {0, 0.0625, 0.125}, true), "m1 m2");
}

TEST(PlayheadStepTest, SixtiethStepsReachAnExactDurationInTheFrameThatGetsThere) {
  // Given frames of the engine's single-precision 1/60 s step, summed in double
  const double frame = static_cast<double>(1.0f / 60.0f);
  // The single-precision step is not exactly 1/60, so the sum only comes close to the duration,
  // and the end must be neither a frame early nor late.
  for (int frames : {1, 6, 15, 18, 21, 30, 60, 150}) {
    double duration = frames / 60.0;
    double t = 0;
    int endedAt = 0;
    // When stepping until the end is reached
    for (int f = 1; f <= frames + 2 && !endedAt; ++f) {
      // The first frame starts from -1, before the beginning. The loop runs two frames beyond the
      // expected one, so a late end shows up as a number instead of 0.
      double from = f == 1 ? -1 : t;
      t += frame;
      if (PlayheadStep(from, t, duration, false).reachesEnd()) endedAt = f;
    }
    // Then it ends in exactly that frame
    EXPECT_EQ(endedAt, frames) << duration;
  }
}

}  // namespace
