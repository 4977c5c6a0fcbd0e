#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"

namespace qb {

// What the world skeletal node (CCMarrow) and the UI skeletal helper (MarrowGraphic_Extend) do
// alike over a skeletal player: set and queue animations whose events play their sounds, and
// forward the state's notices to the owner's handlers.
class MarrowPlayback {
 public:
  MarrowPlayback() = delete;

  using CompleteListener = std::function<void(engine::TrackEntry&)>;
  using EventListener = std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>;

  // None without a built skeleton, for an unknown animation or a track out of range.
  static std::shared_ptr<engine::TrackEntry> SetAnimation(engine::SkeletonPlayer* player, int trackIndex,
                                                          std::string_view animationName, bool loop);
  static std::shared_ptr<engine::TrackEntry> AddAnimation(engine::SkeletonPlayer* player, int trackIndex,
                                                          std::string_view animationName, bool loop, float delay);
  static std::shared_ptr<engine::TrackEntry> GetCurrent(const engine::SkeletonPlayer* player, int trackIndex);
  // An event of the entry whose data carries an audio path plays that sound (EventSoundHook).
  static void AddEventSound(engine::TrackEntry& entry);

  // Hands every completion and event of the state to owner->onComplete and owner->onEvent
  // (read when the notice comes, so later assignments count) while the owner exists.
  template <class Owner>
  static void Forward(engine::AnimationState& state, Owner* owner) {
    engine::Handle<Owner> self(owner);
    state.onComplete().Add([self](engine::TrackEntry& entry) {
      if (Owner* o = self.Get(); o && o->onComplete) o->onComplete(entry);
    });
    state.onEvent().Add([self](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
      if (Owner* o = self.Get(); o && o->onEvent) o->onEvent(entry, event);
    });
  }
};

}  // namespace qb
