/*
 * Limits haptics through one static time stamp, shared by all callers whatever kind they ask for.
 */
#include "foundation/VibrateUtil.h"

#include "engine/core/Time.h"

namespace qb {

void VibrateUtil::Haptic(engine::HapticKind types, float interval) {
  float now = static_cast<float>(engine::Time::time());
  if (now - lastTime > interval) {
    engine::Haptics::Play(types);
    lastTime = now;
  }
}

}  // namespace qb
