#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/core/Event.h"

namespace engine {

// One animation playing or queued on one track of an AnimationState. Entries are shared: a
// holder keeps its entry valid after the track has moved on. Its own listeners hear only its own
// notices, before the state-wide listeners:
//   onStart     it became the track's current entry
//   onEvent     one of its animation's events passed (see PlayheadStep)
//   onComplete  a non-looping entry reached its duration (once); a looping entry reached the
//               end of a loop (at every loop)
//   onEnd       it stopped being current: replaced, cleared, or followed by the entry queued
//               after it (a completed non-looping entry stays current, holding its last pose)
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
 public:
  TrackEntry(const SkeletonClip& animation, int trackIndex, bool loop, float delay);

  const SkeletonClip& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name(); }
  float duration() const { return animation_->duration(); }
  int trackIndex() const { return trackIndex_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float delay() const { return delay_; }

  // Seconds since it started; negative while the delay of an entry queued on an empty track runs.
  double trackTime() const { return trackTime_; }
  // Jumps there: the moments between the old and the new time do not fire.
  void SetTrackTime(double seconds);
  // The animation's own time shown now (wrapped into it when looping, held at its end).
  double animationTime() const;
  // Reached its end at least once.
  bool isComplete() const { return complete_; }
  bool hasEnded() const { return ended_; }
  // The entry queued to follow it, or nullptr.
  const std::shared_ptr<TrackEntry>& next() const { return next_; }

  Event<TrackEntry&>& onStart() { return onStart_; }
  Event<TrackEntry&>& onComplete() { return onComplete_; }
  Event<TrackEntry&>& onEnd() { return onEnd_; }
  Event<TrackEntry&, const SkeletonEvent&>& onEvent() { return onEvent_; }

 private:
  friend class AnimationState;

  // Where a queued entry takes over, on this entry's clock.
  double EndForNext() const;

  const SkeletonClip* animation_;
  int trackIndex_;
  bool loop_;
  float delay_;
  double trackTime_ = 0;
  bool fresh_ = true;  // no step has started yet: the first one passes the moments at 0
  bool started_ = false;
  bool complete_ = false;
  bool ended_ = false;
  std::shared_ptr<TrackEntry> next_;
  double nextStartsAt_ = 0;
  Event<TrackEntry&> onStart_, onComplete_, onEnd_;
  Event<TrackEntry&, const SkeletonEvent&> onEvent_;
};

}  // namespace engine
