#pragma once
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace qb {

// The one sound service: music on its own source, short effects gathered during a frame and
// played at most once per clip and source at the frame's flush, and a single stoppable sound.
// The two effect sources are alike and no time scale applies to either: the flag of PlaySound
// only picks the source. Mute flags and volumes are player settings applied through it.
class SoundManager : public Singleton<SoundManager> {
 public:
  // Starts ac on the music source unless it is none or already the music source's clip (which
  // is then neither restarted nor resumed).
  void PlayMusic(std::shared_ptr<engine::AudioClip> ac, bool loop);
  void PlayMusicFromResources(const std::string& path, bool loop);
  // Loads the clip over the next frame, then plays it as PlayMusic.
  void PlayMusicAsyncFormResources(const std::string& path, bool loop);
  void PauseMusic();
  void SetMusicVolume(float vol);
  float GetMusicVolume() const;
  // Muting disables the music source; unmuting enables it, which starts its clip again.
  void SetMusicMute(bool m);
  bool IsMusicMute() const { return mMusicMute_; }

  // Queues ac for this frame's flush, once per source; nothing while effects are muted.
  void PlaySound(std::shared_ptr<engine::AudioClip> ac, bool effectByTimeScale);
  void PlaySoundFromResources(const std::string& path, bool effectByTimeScale);
  // Both effect sources; the single source keeps its volume.
  void SetSoundVolume(float vol);
  float GetSoundVolume() const;
  void SetSoundMute(bool m);
  bool IsSoundMute() const { return mSoundMute_; }

  // Stops the single sound, then starts ac unless it is none or the clip already set (so a
  // second call with that clip only stops it).
  void PlaySingleSound(std::shared_ptr<engine::AudioClip> ac, bool loop);
  void PlaySingleSoundFromResources(const std::string& path, bool loop);

 protected:
  // Adds the four sources: music, effects, effects without time scale, single.
  void Awake() override;
  // Flushes the frame's effects.
  void Update() override;

 private:
  using ClipSet = std::unordered_set<std::shared_ptr<engine::AudioClip>>;

  engine::Routine PlayMusicAsyncFormResourcesByRoutine(std::string path, bool loop);
  static void Flush(ClipSet& clips, engine::AudioSource* source);

  engine::Handle<engine::AudioSource> mMusicAudioSource_;
  engine::Handle<engine::AudioSource> mSoundAudioSource_;
  engine::Handle<engine::AudioSource> mSoundAudioSourceNoTimeScale_;
  engine::Handle<engine::AudioSource> mSingleAudioSource_;
  ClipSet mSoundSet_;
  ClipSet mSoundSetNoTimeScale_;
  bool mMusicMute_ = false;
  bool mSoundMute_ = false;
};

}  // namespace qb
