#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The headless output: plays nothing and keeps a record of every voice started, so tests can
// read what was heard. A voice plays for its clip's length of real time (a paused voice waits),
// a looping one until stopped.
//
//   auto& silent = dynamic_cast<SilentAudioOutput&>(AudioOutput::Current());
//   silent.started();   // [{voice 7, clip "btn_click", volume 1, loop false, frame 12}, ...]
class SilentAudioOutput : public AudioOutput {
 public:
  struct Record {
    Voice voice = 0;
    std::string clip;
    float volume = 1;
    bool loop = false;
    uint64_t frame = 0;
  };

  Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  // Every voice started, in order.
  const std::vector<Record>& started() const { return started_; }
  // The volume a live voice plays at now; -1 for none.
  float VolumeOf(Voice voice) const;
  int PlayingCount() const;
  void ClearRecord() { started_.clear(); }

 private:
  struct Playing {
    double length = 0;
    bool loop = false;
    float volume = 1;
    double playedBefore = 0;  // seconds played up to the last pause
    double resumedAt = 0;     // real time of the last start or resume
    bool paused = false;
  };
  double PlayedSeconds(const Playing& p) const;

  std::vector<Record> started_;
  std::map<Voice, Playing> voices_;
};

}  // namespace engine
