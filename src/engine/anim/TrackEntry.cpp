#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PlayheadStep.h"

namespace engine {

TrackEntry::TrackEntry(const SkeletonClip& animation, int trackIndex, bool loop, float delay)
    : animation_(&animation), trackIndex_(trackIndex), loop_(loop), delay_(std::max(0.0f, delay)) {}

void TrackEntry::SetTrackTime(double seconds) {
  trackTime_ = seconds;
  fresh_ = false;
}

double TrackEntry::animationTime() const {
  return PlayheadStep::LocalTime(std::max(0.0, trackTime_), animation_->exactDuration(), loop_);
}

double TrackEntry::EndForNext() const {
  double d = animation_->exactDuration();
  if (!started_) return d;
  double t = std::max(0.0, trackTime_);
  if (!loop_) return std::max(d, t);
  // A looping entry hands over at the end of the loop it is in.
  return d > 0 ? (std::floor(t / d) + 1) * d : t;
}

}  // namespace engine
