/*
 * Gates the platform's haptics on two static flags. GlobleInit replaces the assumed amplitude
 * answer with the device's, so it belongs before the first playback.
 */
#include "corelib/ext/VibrationHelper.h"

#include "engine/core/Log.h"

namespace qb {

void VibrationHelper::GlobleInit() {
  sAmplitudesSupport_ = engine::Haptics::HasAmplitudeControl();
  engine::Log::Info("kor==== AndroidHasAmplitudeControl = {}", sAmplitudesSupport_ ? "True" : "False");
}

void VibrationHelper::VibrationAdvance(const engine::HapticPattern& pattern) {
  // Without amplitude control the pattern is dropped, with no plain vibration in its place.
  if (sVibrationEnable_ && sAmplitudesSupport_) engine::Haptics::PlayPattern(pattern);
}

void VibrationHelper::VibrationByType(engine::HapticKind type) {
  if (!sVibrationEnable_) return;
  if (sAmplitudesSupport_)
    engine::Haptics::Play(type);
  else
    engine::Haptics::Vibrate();
}

}  // namespace qb
