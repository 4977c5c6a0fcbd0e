/*
 * Maps the component's state onto voices of the current AudioOutput. Play owns a single voice in
 * voice_, where 0 means none, while each one-shot adds its own entry to oneShots_. Pausing touches
 * just the main voice; volume changes and disabling reach both kinds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  AudioOutput& out = AudioOutput::Current();
  if (voice_) out.SetVolume(voice_, volume_);
  // Each shot keeps its own scale, so at volume 0.5 a shot scaled 0.8 plays at 0.4.
  for (const OneShot& shot : oneShots_) out.SetVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip_) return;
  AudioOutput& out = AudioOutput::Current();
  // Without this the old voice would play on with no handle left to stop it.
  if (voice_) out.Stop(voice_);
  voice_ = out.Start(clip_, volume_, loop_);
  paused_ = false;
}

void AudioSource::Pause() {
  if (!voice_ || paused_) return;
  AudioOutput::Current().SetPaused(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!voice_ || !paused_) return;
  AudioOutput::Current().SetPaused(voice_, false);
  paused_ = false;
}

void AudioSource::Stop() {
  if (voice_) AudioOutput::Current().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ && AudioOutput::Current().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip) return;
  AudioOutput& out = AudioOutput::Current();
  // Finished shots are dropped here, before a new one starts, which keeps the list from growing
  // with every sound played.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&](const OneShot& shot) { return !out.IsPlaying(shot.voice); }),
                  oneShots_.end());
  // A voice of 0 means the output could not play the clip, so nothing is recorded.
  if (AudioOutput::Voice voice = out.Start(clip, volume_ * volumeScale, false)) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioOutput& out = AudioOutput::Current();
  for (const OneShot& shot : oneShots_) out.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Deserialize(const Fields& fields) {
  std::string path;
  if (fields.Read("clip", path)) clip_ = AudioClip::Load(path);
  fields.Read("loop", loop_);
  if (fields.Read("volume", volume_)) volume_ = Clamp01(volume_);
  fields.Read("playOnAwake", playOnAwake_);
}

}  // namespace engine
