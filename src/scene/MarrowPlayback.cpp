/*
 * Starts or queues animations on a player's state and subscribes the resulting entries to event
 * sounds. SetAnimation and AddAnimation follow the same path: test player and state, ask the state
 * for the entry, and pass it to AddEventSound only when it is not null. From then on an event of
 * that entry goes to EventSoundHook, which ignores empty audio paths.
 */
#include "scene/MarrowPlayback.h"

#include "scene/EventSoundHook.h"

namespace qb {

std::shared_ptr<engine::TrackEntry> MarrowPlayback::SetAnimation(engine::SkeletonPlayer* player, int trackIndex,
                                                                 std::string_view animationName, bool loop) {
  if (!player || !player->state()) return nullptr;
  auto entry = player->state()->SetAnimation(trackIndex, animationName, loop);
  if (entry) AddEventSound(*entry);
  return entry;
}

std::shared_ptr<engine::TrackEntry> MarrowPlayback::AddAnimation(engine::SkeletonPlayer* player, int trackIndex,
                                                                 std::string_view animationName, bool loop,
                                                                 float delay) {
  if (!player || !player->state()) return nullptr;
  auto entry = player->state()->AddAnimation(trackIndex, animationName, loop, delay);
  if (entry) AddEventSound(*entry);
  return entry;
}

std::shared_ptr<engine::TrackEntry> MarrowPlayback::GetCurrent(const engine::SkeletonPlayer* player,
                                                               int trackIndex) {
  return player && player->state() ? player->state()->GetCurrent(trackIndex) : nullptr;
}

void MarrowPlayback::AddEventSound(engine::TrackEntry& entry) {
  // The subscription belongs to this one entry, so the next entry needs its own.
  entry.onEvent().Add([](engine::TrackEntry&, const engine::SkeletonEvent& event) {
    EventSoundHook::PlayAudioPath(event.audioPath());
  });
}

}  // namespace qb
