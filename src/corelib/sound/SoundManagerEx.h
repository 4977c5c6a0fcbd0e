#pragma once
#include <string>
#include <unordered_map>

#include "corelib/sound/SoundManager.h"

namespace qb {

// The game's way of playing named effects: by resource path ("sounds/btn_click"), the clip of
// the asset cache or else of the resources, with an optional replay interval per name so that
// an effect many pieces trigger at once is not heard as a burst. Intervals run down on scaled
// game time, so they stand still while the game is paused; playback itself has no time scale.
class SoundManagerEx {
 public:
  SoundManagerEx() = delete;

  struct IntervalTime {
    float time = 0;  // seconds left before the name may play again
  };

  // Starts the interval countdown on msg (once) and connects the skeletal event sounds to it.
  static void Init(SoundManager* msg);
  // Nothing while name is inside an earlier call's interval (whatever interval this call
  // passes); otherwise interval > 0 starts a new one, and the effect is queued on msg.
  static void PlaySound(SoundManager* msg, const std::string& name, float interval);

  // For tests: forgets every interval.
  static void ResetForTests() { playAudioClips().clear(); }
  // For tests: whether the name played within its interval.
  static bool PlayedLately(const std::string& name) { return playAudioClips().contains(name); }

 private:
  static engine::Routine Countdown();
  static std::unordered_map<std::string, IntervalTime>& playAudioClips();
};

}  // namespace qb
