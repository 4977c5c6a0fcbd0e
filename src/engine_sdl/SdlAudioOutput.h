#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

struct MixerApi;

// Sound through SDL_mixer: each voice is a mixer channel playing a clip decoded once (WAV or
// Ogg Vorbis) and kept while the clip lives. Channels are added when all are busy, so one-shots
// overlap freely. The device is SDL's choice (SDL_AUDIODRIVER: "dummy" plays nothing, "disk"
// writes the mix to a file).
//
//   std::string error;
//   if (auto sdl = SdlAudioOutput::Open(error)) AudioOutput::Install(std::move(sdl));
//   else Log::Warning("No sound ({}): playing silently", error);
class SdlAudioOutput final : public AudioOutput {
 public:
  // nullptr with error set when no audio device opens.
  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  Voice Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  int channelCount() const { return static_cast<int>(owners_.size()); }

 private:
  explicit SdlAudioOutput(const MixerApi& mix) : mix_(mix) {}
  Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip);
  // The channel playing the voice now, or -1.
  int ChannelOf(Voice voice) const;
  int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);

  struct Decoded {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  const MixerApi& mix_;
  std::map<const AudioClip*, Decoded> chunks_;
  std::vector<Voice> owners_;  // the voice each channel plays (or last played)
};

}  // namespace engine
