/*
 * Moves the entries of each track through time and reports what happens on the way. Update
 * advances the tracks; Advance splits a step where a queued entry takes over, and Pass moves one
 * entry and notes its events and completion. Begin and End add the start and end notices to the
 * same list. Drain delivers that list after the tracks have changed, so a listener may call back
 * into the state. Apply poses a skeleton from the current times and moves nothing.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <exception>

#include "engine/anim/PlayheadStep.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Both checks come before an entry exists, so a refused call leaves the track and its queue
// untouched.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view animation, bool loop,
                                                      float delay) const {
  if (track < 0 || track >= kMaxTracks) {
    Log::Error("Skeleton \"{}\": track {} is outside 0..{}", data_->name(), track, kMaxTracks - 1);
    return nullptr;
  }
  const SkeletonClip* clip = data_->FindAnimation(animation);
  if (!clip) {
    Log::Error("Skeleton \"{}\" has no animation \"{}\"", data_->name(), animation);
    return nullptr;
  }
  return std::make_shared<TrackEntry>(*clip, track, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
  auto entry = MakeEntry(track, animation, loop, 0);
  if (!entry) return nullptr;
  Begin(track, entry);
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop,
                                                         float delay) {
  auto entry = MakeEntry(track, animation, loop, delay);
  if (!entry) return nullptr;
  auto last = GetCurrent(track);
  if (!last) {
    // A negative track time holds the entry back: a delay_ of 0.3 starts it at -0.3, and it poses
    // nothing until it reaches 0.
    entry->trackTime_ = -entry->delay_;
    Begin(track, entry);
    Drain();
    return entry;
  }
  while (last->next_) last = last->next_;
  // The hand-over is measured on the last entry's own track time: an end of 0.5 and a delay_ of
  // 0.2 put it at 0.7.
  last->nextStartsAt_ = last->EndForNext() + entry->delay_;
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
  auto current = GetCurrent(track);
  if (!current) return;
  current->next_.reset();
  End(current);
  // The slot is emptied before Drain, so an animation that a listener sets on this track during
  // the delivery is not wiped afterwards.
  tracks_[static_cast<size_t>(track)].reset();
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void AnimationState::Begin(int track, std::shared_ptr<TrackEntry> entry) {
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  auto& slot = tracks_[static_cast<size_t>(track)];
  // A replaced entry loses its queue and gets its End notice ahead of the new entry's Start.
  if (slot) {
    slot->next_.reset();
    End(slot);
  }
  slot = entry;
  entry->started_ = true;
  notices_.push_back({NoticeKind::Start, std::move(entry), {}});
}

void AnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
  entry->ended_ = true;
  notices_.push_back({NoticeKind::End, entry, {}});
}

void AnimationState::Update(float seconds) {
  // Negative seconds count as 0, and a step of zero or less moves no track, so time does not run
  // backwards.
  double step = static_cast<double>(std::max(0.0f, seconds)) * timeScale_;
  if (step > 0)
    for (size_t i = 0; i < tracks_.size(); ++i) Advance(i, step);
  Drain();
}

void AnimationState::Advance(size_t track, double seconds) {
  auto entry = tracks_[track];
  while (entry) {
    double to = entry->trackTime_ + seconds;
    // This copy keeps the queued entry alive once next_ is reset below.
    auto next = entry->next_;
    if (!next || to < entry->nextStartsAt_) {
      Pass(entry, to, false);
      return;
    }
    // The queued entry takes over within this step; the rest of the step is its own.
    double handOver = entry->nextStartsAt_;
    Pass(entry, handOver, true);
    seconds = to - handOver;
    entry->next_.reset();
    Begin(static_cast<int>(track), next);
    entry = next;
  }
}

void AnimationState::Pass(const std::shared_ptr<TrackEntry>& entry, double to, bool handsOver) {
  // A fresh entry steps from below 0 (track time 0 gives -1, -0.3 gives -1.3), which puts an event
  // at time 0 inside the step instead of on its starting edge.
  double from = entry->fresh_ ? std::min(entry->trackTime_, 0.0) - 1.0 : entry->trackTime_;
  entry->trackTime_ = to;
  if (to < 0) return;  // still in its delay
  // Cleared only after the delay, so the step that first reaches 0 still counts as the entry's
  // first.
  entry->fresh_ = false;
  const SkeletonClip& clip = *entry->animation_;
  PlayheadStep step(from, to, clip.exactDuration(), entry->loop_, handsOver);
  step.Visit(
      clip.eventTimes(),
      [&](int i) {
        const auto& key = clip.events()[static_cast<size_t>(i)];
        notices_.push_back({NoticeKind::Event, entry, {&data_->events()[static_cast<size_t>(key.event)], key.time}});
      },
      [&] {
        entry->complete_ = true;
        notices_.push_back({NoticeKind::Complete, entry, {}});
      });
}

void AnimationState::Drain() {
  // A listener that calls back into the state ends up here; the outer loop delivers the notices it
  // caused.
  if (draining_) return;
  draining_ = true;
  // Listeners may add notices while this runs; they are delivered in turn.
  for (size_t i = 0; i < notices_.size(); ++i) {
    // A copy, because a listener can make notices_ grow and move its elements while this notice is
    // still in use.
    Notice notice = notices_[i];
    // An exception ends only the notice that raised it; the loop goes on with the next one, and
    // draining_ is still reset at the end.
    try {
      Deliver(notice);
    } catch (const std::exception& e) {
      Log::Error("Skeleton \"{}\": a listener of \"{}\" failed: {}", data_->name(), notice.entry->animationName(),
                 e.what());
    }
  }
  notices_.clear();
  draining_ = false;
}

void AnimationState::Deliver(const Notice& notice) {
  TrackEntry& entry = *notice.entry;
  switch (notice.kind) {
    case NoticeKind::Start:
      entry.onStart_.Invoke(entry);
      onStart_.Invoke(entry);
      break;
    case NoticeKind::Event:
      entry.onEvent_.Invoke(entry, notice.event);
      onEvent_.Invoke(entry, notice.event);
      break;
    case NoticeKind::Complete:
      entry.onComplete_.Invoke(entry);
      onComplete_.Invoke(entry);
      break;
    case NoticeKind::End:
      entry.onEnd_.Invoke(entry);
      onEnd_.Invoke(entry);
      break;
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Starting from the set-up pose returns whatever no entry keys to its rest values, instead of
  // leaving it as the previous frame posed it.
  skeleton.SetToSetupPose();
  for (const auto& entry : tracks_)
    if (entry && entry->trackTime_ >= 0) entry->animation_->Apply(skeleton, entry->trackTime_, entry->loop_);
}

}  // namespace engine
