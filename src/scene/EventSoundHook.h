#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qb {

// The seam between the skeletal nodes and the sound service: an animation event whose data
// carries an audio path plays that path cut before its first "." ("sounds/pop.wav" plays
// "sounds/pop") with replay interval 0. The sound service sits in the core library above this
// layer and installs itself as the player when it starts; until then event sounds are silent.
class EventSoundHook {
 public:
  EventSoundHook() = delete;

  using Player = std::function<void(const std::string& name, float interval)>;

  static void SetPlayer(Player player);
  // Nothing for an empty path.
  static void PlayAudioPath(std::string_view audioPath);
  static std::string SoundName(std::string_view audioPath);
};

}  // namespace qb
