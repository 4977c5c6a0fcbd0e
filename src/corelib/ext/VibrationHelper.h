#pragma once
#include "engine/input/Haptics.h"

namespace qb {

// The haptics gate of the core library over the platform's haptics: a global enable switch and
// the device's amplitude-control answer (true until GlobleInit asks the device).
class VibrationHelper {
 public:
  VibrationHelper() = delete;

  // Asks the device for amplitude control and logs the answer.
  static void GlobleInit();
  static void SetVibrationEnable(bool enable) { sVibrationEnable_ = enable; }
  static bool AmplitudesSupport() { return sAmplitudesSupport_; }

  // Plays the pattern only when vibration is enabled and amplitudes are supported.
  static void VibrationAdvance(const engine::HapticPattern& pattern);
  // When enabled: a typed haptic with amplitude support, else a plain vibration.
  static void VibrationByType(engine::HapticKind type);

  // For tests: vibration on, and the amplitude answer of a device (true as at start).
  static void ResetForTests(bool amplitudesSupport = true) {
    sVibrationEnable_ = true;
    sAmplitudesSupport_ = amplitudesSupport;
  }

 private:
  static inline bool sVibrationEnable_ = true;
  static inline bool sAmplitudesSupport_ = true;
};

}  // namespace qb
