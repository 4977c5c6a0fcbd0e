#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

// Plays sound from its object through the installed AudioOutput: one clip that Play starts,
// pauses and stops (looping or not), and any number of overlapping one-shots. A disabled source
// (or one on an inactive object) is silent: disabling stops what it plays, Play and PlayOneShot
// do nothing, and enabling it again starts its clip (playOnAwake, on by default). The volume
// applies to everything it plays, a one-shot's volume scale on top. No time scale applies.
//
//   auto* music = object->AddComponent<AudioSource>();
//   music->SetClip(AudioClip::Load("music/map_bgm1"));
//   music->SetLoop(true);
//   music->Play();
//   effects->PlayOneShot(AudioClip::Load("sounds/btn_click"));
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to [0, 1]; changes what is playing too.
  void SetVolume(float volume);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts the clip from its beginning (restarting it when it plays).
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // The clip started by Play is playing (paused counts); one-shots do not count.
  bool isPlaying() const;
  bool isPaused() const { return paused_ && isPlaying(); }
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

  // Fields: "clip" (a resource path), "loop", "volume", "playOnAwake".
  void Deserialize(const Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    AudioOutput::Voice voice;
    float scale;
  };

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnAwake_ = true;
  AudioOutput::Voice voice_ = 0;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
