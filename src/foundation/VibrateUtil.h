#pragma once
#include "engine/input/Haptics.h"

namespace qb {

// Haptic feedback no more often than a given interval of game time.
class VibrateUtil {
 public:
  // Plays kind when more than interval seconds of game time passed since the last haptic played
  // here (strictly: a second call in the same frame is always dropped).
  static void Haptic(engine::HapticKind types, float interval);

  // For tests: as at the start of a run.
  static void ResetForTests() { lastTime = 0; }

 private:
  static inline float lastTime = 0;
};

}  // namespace qb
