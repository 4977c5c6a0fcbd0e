#include "engine/anim/PlayheadStep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kBoundaryTolerance = 1e-9;
}  // namespace

PlayheadStep::PlayheadStep(double from, double to, double duration, bool loop, bool stopsAtEnd)
    : duration_(std::max(0.0, duration)), loop_(loop && duration > 0), stopsAtEnd_(stopsAtEnd) {
  to = std::max(from, to);
  // A loop of length 0 ends in every step that moves; its moments (all at 0) pass once.
  everyStepEnds_ = loop && !loop_;
  if (loop_ && to - from > duration_) from = to - duration_;
  from_ = Locate(from);
  to_ = Locate(to);
  if (everyStepEnds_) {
    reachesEnd_ = to > from;
    end_ = to_;
    return;
  }
  // Before the start nothing has ended; inside a loop its own end is the next one.
  Position end{std::max(0.0, from_.first), duration_};
  reachesEnd_ = from_ < end && end <= to_;
  if (reachesEnd_) end_ = end;
}

double PlayheadStep::LocalTime(double playTime, double duration, bool loop) {
  return loop && duration > 0 ? std::fmod(playTime, duration) : std::min(playTime, duration);
}

PlayheadStep::Position PlayheadStep::Locate(double time) const {
  if (time < 0) return {-1, 0};
  if (!loop_) return {0, time};
  double loops = std::round(time / duration_);
  if (std::abs(time - loops * duration_) <= kBoundaryTolerance) return {loops, 0};
  loops = std::floor(time / duration_);
  return {loops, std::clamp(time - loops * duration_, 0.0, duration_)};
}

PlayheadStep::Position PlayheadStep::Occurrence(double t) const {
  Position at{std::max(0.0, from_.first), t};
  if (!(from_ < at)) {
    if (!loop_) return {-1, 0};
    at.first += 1;
  }
  return at <= to_ ? at : Position{-1, 0};
}

void PlayheadStep::Visit(const std::vector<double>& times, const std::function<void(int)>& onMoment,
                         const std::function<void()>& onEnd) const {
  struct Hit {
    Position at;
    int index;
  };
  std::vector<Hit> hits;
  for (size_t i = 0; i < times.size(); ++i) {
    Position at = Occurrence(times[i]);
    if (at.first < 0) continue;
    // The loop that would start where a stopping step ends never plays.
    if (stopsAtEnd_ && at == to_ && at.second == 0 && at.first > 0) continue;
    hits.push_back({at, static_cast<int>(i)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
  bool endDone = !reachesEnd_;
  for (const Hit& hit : hits) {
    if (!endDone && end_ < hit.at) {
      onEnd();
      endDone = true;
    }
    onMoment(hit.index);
  }
  if (!endDone) onEnd();
}

}  // namespace engine
