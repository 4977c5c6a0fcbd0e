/*
 * Plays a random entry from one of two lists, with mUsePathPlay_ choosing which. The sequence
 * callback runs Play on a copy of the action, so the lists and flags are fixed when the sequence
 * is built, while the draw is made anew at each firing.
 */
#include "corelib/actions/Action_Common_PlaySoundEx.h"

#include "corelib/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/io/DocumentReader.h"

namespace qb {

using engine::DocumentReader;

std::shared_ptr<engine::Tween> Action_Common_PlaySoundEx::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  // Capturing the action by value keeps the callback valid after the original is gone; the clips
  // themselves are shared, not duplicated.
  if (parentSequence) CallbackAtItsTime(*parentSequence, [self = *this] { self.Play(); });
  return nullptr;
}

void Action_Common_PlaySoundEx::Play() const {
  SoundManager* sounds = SoundManager::GetInstance();
  if (!sounds) return;
  if (mUsePathPlay_) {
    // The upper bound has to be exclusive: three paths must give index 0, 1 or 2. The empty test
    // comes first because no index is valid in an empty list.
    if (!clipPathes.empty())
      sounds->PlaySoundFromResources(clipPathes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clipPathes.size())))],
                                     mEffectByTimeScale_);
  } else if (!clips.empty()) {
    sounds->PlaySound(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], mEffectByTimeScale_);
  }
}

void Action_Common_PlaySoundEx::UsePathPlayChanged() {
  if (mUsePathPlay_)
    clips.clear();
  else
    clipPathes.clear();
}

void Action_Common_PlaySoundEx::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  mUsePathPlay_ = DocumentReader::Flag(entry, "mUsePathPlay_", mUsePathPlay_, where);
  mEffectByTimeScale_ = DocumentReader::Flag(entry, "mEffectByTimeScale_", mEffectByTimeScale_, where);
  // Entries are appended to what the lists already hold, and both lists are read whatever the
  // mode.
  const auto read = [&](const char* key, auto&& take) {
    const nlohmann::json& list = DocumentReader::Array(entry, key, where);
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string()) DocumentReader::Fail(DocumentReader::At(DocumentReader::Join(where, key), i), "expected a path");
      take(list[i].get<std::string>());
    }
  };
  read("clipPathes", [&](std::string path) { clipPathes.push_back(std::move(path)); });
  read("clips", [&](const std::string& path) {
    // A clip that doesn't load is left out, so clips can end up shorter than the document's list.
    if (auto clip = engine::AudioClip::Load(path)) clips.push_back(std::move(clip));
  });
}

}  // namespace qb
