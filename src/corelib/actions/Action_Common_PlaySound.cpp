/*
 * Queues one sound on the parent sequence; the clip is loaded while the fields are read, not at
 * playback.
 */
#include "corelib/actions/Action_Common_PlaySound.h"

#include "corelib/sound/SoundManager.h"
#include "engine/io/DocumentReader.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_Common_PlaySound::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  if (parentSequence)
    CallbackAtItsTime(*parentSequence, [sound = clip] {
      // The manager is looked up when the callback fires; if there is none at that moment, the
      // sound is skipped.
      if (SoundManager* sounds = SoundManager::GetInstance()) sounds->PlaySound(sound, true);
    });
  return nullptr;
}

void Action_Common_PlaySound::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  std::string path = engine::DocumentReader::Text(entry, "clip", "", where);
  // An empty path keeps the clip already set.
  if (!path.empty()) clip = engine::AudioClip::Load(path);
}

}  // namespace qb
