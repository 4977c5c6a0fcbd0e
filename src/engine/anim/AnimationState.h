#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace engine {

class Skeleton;

// Plays a skeleton's animations on numbered tracks (0 is the base; a higher track poses over the
// lower ones for what its timelines key). Time moves only in Update, by the seconds given times
// timeScale (0 freezes everything); a step is one jump, whatever its length. Notices (start,
// event, complete, end) are delivered during the call that causes them, after the state has
// changed: an entry's own listeners first, then the state-wide ones. A listener may set or queue
// animations; what that causes is delivered in the same call, after the notices before it.
//
//   AnimationState state(data);
//   auto entry = state.SetAnimation(0, "die", false);
//   entry->onComplete().Add([](TrackEntry& e) { ... });   // once, in the step that reaches 0.5 s
//   state.AddAnimation(0, "stand", true, 0);               // takes over at the die's end
//   state.Update(Time::deltaTime());
//   state.Apply(skeleton);
class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Replaces what plays on the track (the current entry ends, queued ones are dropped). nullptr
  // (logged) for an unknown animation or a track outside 0..kMaxTracks-1.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
  // Queues an animation to start delay seconds after the last entry of the track ends (a looping
  // one at the end of its current loop); on an empty track it starts now, its first delay
  // seconds holding still. nullptr as for SetAnimation.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
  // The entry playing on the track, or nullptr.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // Ends the track's entry and drops the queue; the track then poses nothing.
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by seconds × timeScale and delivers what that causes.
  void Update(float seconds);
  // Poses the skeleton: its set-up pose, then every track's current entry from track 0 up.
  void Apply(Skeleton& skeleton) const;

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  const SkeletonData& data() const { return *data_; }

  Event<TrackEntry&>& onStart() { return onStart_; }
  Event<TrackEntry&>& onComplete() { return onComplete_; }
  Event<TrackEntry&>& onEnd() { return onEnd_; }
  Event<TrackEntry&, const SkeletonEvent&>& onEvent() { return onEvent_; }

 private:
  enum class NoticeKind { Start, Event, Complete, End };
  struct Notice {
    NoticeKind kind;
    std::shared_ptr<TrackEntry> entry;
    SkeletonEvent event;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view animation, bool loop, float delay) const;
  void Begin(int track, std::shared_ptr<TrackEntry> entry);
  void End(const std::shared_ptr<TrackEntry>& entry);
  void Advance(size_t track, double seconds);
  void Pass(const std::shared_ptr<TrackEntry>& entry, double to, bool handsOver);
  void Drain();
  void Deliver(const Notice& notice);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  float timeScale_ = 1;
  std::vector<Notice> notices_;
  bool draining_ = false;
  Event<TrackEntry&> onStart_, onComplete_, onEnd_;
  Event<TrackEntry&, const SkeletonEvent&> onEvent_;
};

}  // namespace engine
