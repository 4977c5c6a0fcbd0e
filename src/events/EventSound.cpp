/*
 * Plays a named sound through the shared SoundManager, passing kInterval as the repeat limit.
 */
#include "events/EventSound.h"

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"

namespace qb {

void EventSound::Play(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, kInterval); }

}  // namespace qb
