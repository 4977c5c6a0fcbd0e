#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// One step of an animation's play head, from one play time to the next (seconds since the
// animation started, never wrapped), and the keyed moments it passes. Skeletal tracks and clip
// players share it, so that events and completions follow one rule:
//   - a moment at t passes in the step that goes from before t to t or later (from < t <= to);
//     a play's first step starts before 0 (a negative from), so moments at 0 pass in it;
//   - a looping animation of length D repeats its moments every D; a step longer than one loop
//     passes each moment once at most (those of the step's last D seconds) and one end;
//   - the end is reached when the step passes D (a non-looping animation, once) or the end of
//     a loop (a looping one); a looping animation of length 0 ends in every step that moves;
//   - moments that happen at the end's instant come before it, those of the next loop after;
//   - a step that stops the animation (stopsAtEnd: the next animation takes over at to) passes
//     no moment of a loop that would start at to.
// Loop boundaries are found within a nanosecond, so that a time that is a whole number of
// loops in decimal (10 s of a 0.1 s loop) counts as one even though 0.1 is not exact in binary.
class PlayheadStep {
 public:
  PlayheadStep(double from, double to, double duration, bool loop, bool stopsAtEnd = false);

  // A play time as a time within the animation: wrapped into it when looping, else held at its
  // end.
  static double LocalTime(double playTime, double duration, bool loop);

  bool reachesEnd() const { return reachesEnd_; }
  // Calls onMoment with the index of each passed moment (times in [0, duration], sorted
  // ascending) and onEnd when the end is reached, in the order they happen.
  void Visit(const std::vector<double>& times, const std::function<void(int)>& onMoment,
             const std::function<void()>& onEnd) const;

 private:
  // A point of the play: (loop number, time within the loop); before the start is loop -1.
  using Position = std::pair<double, double>;
  Position Locate(double time) const;
  // The first position of the moment at t after from_; loop -1 when it does not pass.
  Position Occurrence(double t) const;

  double duration_;
  bool loop_;
  bool stopsAtEnd_;
  bool everyStepEnds_ = false;
  Position from_, to_;
  Position end_{-1, 0};
  bool reachesEnd_ = false;
};

}  // namespace engine
