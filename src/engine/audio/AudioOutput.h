#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: voices started from clips, each with a volume, paused, stopped or played
// out. The installed output serves every AudioSource; until a window backend installs one (SDL
// mixer), a SilentAudioOutput records what would have played. No time scale applies to sound.
class AudioOutput {
 public:
  using Voice = uint64_t;  // 0 is no voice

  virtual ~AudioOutput() = default;
  // A new voice playing the clip from its start; 0 when it cannot play.
  virtual Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
  // False once the voice has played out or was stopped (a paused voice still plays).
  virtual bool IsPlaying(Voice voice) const = 0;

  // The output in use (a silent one unless another was installed).
  static AudioOutput& Current();
  // Installs an output (nullptr goes back to a fresh silent one); voices of the previous output
  // are not carried over.
  static void Install(std::unique_ptr<AudioOutput> output);

 protected:
  // Voice numbers are never reused, also across outputs.
  static Voice NewVoice();
};

}  // namespace engine
