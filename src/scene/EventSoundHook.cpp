/*
 * Cuts an audio path down to a sound name and hands it to the one installed player, dropping the
 * request when there is none.
 */
#include "scene/EventSoundHook.h"

namespace qb {

namespace {
EventSoundHook::Player& CurrentPlayer() {
  static EventSoundHook::Player player;
  return player;
}
}  // namespace

void EventSoundHook::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void EventSoundHook::PlayAudioPath(std::string_view audioPath) {
  if (audioPath.empty() || !CurrentPlayer()) return;
  CurrentPlayer()(SoundName(audioPath), 0);
}

std::string EventSoundHook::SoundName(std::string_view audioPath) {
  // Without a "." find gives npos, and substr then keeps the whole path.
  return std::string(audioPath.substr(0, audioPath.find('.')));
}

}  // namespace qb
