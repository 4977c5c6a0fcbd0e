/*
 * Plays music, effects and a single sound on sources that Awake adds to the manager's own object.
 * Music and the single sound start at once, while effects are only put in a set for their source
 * and played by Update. The variants that take a path load the clip and then call the plain ones,
 * so the same null, mute and same-clip rules apply. Before Awake the handles are empty, and music
 * calls do nothing.
 */
#include "corelib/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace qb {

void SoundManager::Awake() {
  engine::GameObject* host = gameObject();
  mMusicAudioSource_ = host->AddComponent<engine::AudioSource>();
  mSoundAudioSource_ = host->AddComponent<engine::AudioSource>();
  mSoundAudioSourceNoTimeScale_ = host->AddComponent<engine::AudioSource>();
  mSingleAudioSource_ = host->AddComponent<engine::AudioSource>();
}

void SoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> ac, bool loop) {
  engine::AudioSource* music = mMusicAudioSource_.Get();
  // A null clip, such as one from a failed load, leaves the current music playing.
  if (!ac || !music || ac == music->clip()) return;
  music->SetClip(std::move(ac));
  music->SetLoop(loop);
  music->Play();
}

void SoundManager::PlayMusicFromResources(const std::string& path, bool loop) {
  PlayMusic(engine::AudioClip::Load(path), loop);
}

void SoundManager::PlayMusicAsyncFormResources(const std::string& path, bool loop) {
  engine::Log::Info("kor==== PlayMusicAsyncFormResources");
  StartRoutine(PlayMusicAsyncFormResourcesByRoutine(path, loop));
}

// The path is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
engine::Routine SoundManager::PlayMusicAsyncFormResourcesByRoutine(std::string path, bool loop) {
  auto request = engine::AudioClipRequest::Start(path);
  engine::Log::Info("kor==== PlayMusicAsyncFormResourcesByRoutine 1");
  co_await engine::Wait::Done(request);
  engine::Log::Info("kor==== PlayMusicAsyncFormResourcesByRoutine 2");
  PlayMusic(request->clip(), loop);
}

void SoundManager::PauseMusic() {
  if (engine::AudioSource* music = mMusicAudioSource_.Get()) music->Pause();
}

void SoundManager::SetMusicVolume(float vol) {
  if (engine::AudioSource* music = mMusicAudioSource_.Get()) music->SetVolume(vol);
}

float SoundManager::GetMusicVolume() const {
  const engine::AudioSource* music = mMusicAudioSource_.Get();
  return music ? music->volume() : 0;
}

void SoundManager::SetMusicMute(bool m) {
  mMusicMute_ = m;
  if (engine::AudioSource* music = mMusicAudioSource_.Get()) music->SetEnabled(!m);
}

// The set merges repeats: ten calls with one clip before the flush give one play, or two if the
// calls are split between both flags.
void SoundManager::PlaySound(std::shared_ptr<engine::AudioClip> ac, bool effectByTimeScale) {
  if (mSoundMute_ || !ac) return;
  (effectByTimeScale ? mSoundSet_ : mSoundSetNoTimeScale_).insert(std::move(ac));
}

void SoundManager::PlaySoundFromResources(const std::string& path, bool effectByTimeScale) {
  PlaySound(engine::AudioClip::Load(path), effectByTimeScale);
}

void SoundManager::SetSoundVolume(float vol) {
  for (auto* source : {mSoundAudioSource_.Get(), mSoundAudioSourceNoTimeScale_.Get()})
    if (source) source->SetVolume(vol);
}

float SoundManager::GetSoundVolume() const {
  const engine::AudioSource* sound = mSoundAudioSource_.Get();
  return sound ? sound->volume() : 0;
}

void SoundManager::SetSoundMute(bool m) {
  mSoundMute_ = m;
  for (auto* source : {mSoundAudioSource_.Get(), mSoundAudioSourceNoTimeScale_.Get()})
    if (source) source->SetEnabled(!m);
}

void SoundManager::PlaySingleSound(std::shared_ptr<engine::AudioClip> ac, bool loop) {
  engine::AudioSource* single = mSingleAudioSource_.Get();
  // While effects are muted the call does nothing at all, so it doesn't stop the single sound
  // either.
  if (mSoundMute_ || !single) return;
  // Stopping comes before the clip check, which is why passing a null clip works as a plain stop.
  single->Stop();
  if (!ac || ac == single->clip()) return;
  single->SetClip(std::move(ac));
  single->SetLoop(loop);
  single->Play();
}

void SoundManager::PlaySingleSoundFromResources(const std::string& path, bool loop) {
  PlaySingleSound(engine::AudioClip::Load(path), loop);
}

void SoundManager::Update() {
  // While muted the queued effects wait.
  if (mSoundMute_) return;
  Flush(mSoundSet_, mSoundAudioSource_.Get());
  Flush(mSoundSetNoTimeScale_, mSoundAudioSourceNoTimeScale_.Get());
}

void SoundManager::Flush(ClipSet& clips, engine::AudioSource* source) {
  if (clips.empty()) return;
  if (source)
    for (const auto& clip : clips) source->PlayOneShot(clip);
  // Cleared even without a source, so effects that can't be played don't pile up.
  clips.clear();
}

}  // namespace qb
