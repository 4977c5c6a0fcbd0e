/*
 * Plays clips through SDL_mixer, reached by a table of functions that Open fetches first. Start
 * decodes a clip or finds its chunk, takes a free channel and writes a new voice into owners_ at
 * that channel's index. The later calls search owners_ for the voice, so one that has ended, or
 * whose channel was taken over, is quietly ignored.
 */
#include "engine_sdl/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine_sdl/MixerApi.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 32;
// Doubling from 32 gives 64, 128 and 256, where growth stops.
constexpr int kMostChannels = 256;

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  const MixerApi* found = MixerApi::Get(error);
  if (found == nullptr) return nullptr;
  const MixerApi& mix = *found;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if ((mix.Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("Ogg Vorbis sounds cannot be decoded: {}", Mix_GetError());
  if (mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(mix));
  // Sized by what the mixer really allocated, which may differ from the request; 0 marks a channel
  // without a voice.
  output->owners_.assign(static_cast<size_t>(mix.AllocateChannels(kFirstChannels)), 0);
  return output;
}

// Undoes Open in reverse, with the chunks freed while the mixer is still open.
SdlAudioOutput::~SdlAudioOutput() {
  mix_.HaltChannel(-1);
  for (auto& [key, decoded] : chunks_) mix_.FreeChunk(decoded.chunk);
  mix_.CloseAudio();
  mix_.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ChunkOf(const std::shared_ptr<AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    if (it->second.clip.lock() == clip) return it->second.chunk;
    // Another clip at the address of one that is gone: its sound goes too.
    mix_.FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  const auto& bytes = clip->bytes();
  // The final 1 lets the mixer close the SDL_RWops itself, even when decoding fails.
  Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Log::Error("Sound \"{}\" cannot be decoded: {}", clip->name(), Mix_GetError());
    return nullptr;
  }
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

// Returns -1 when every channel is busy and the limit is reached. Loop counts are extra rounds: -1
// repeats endlessly, 0 plays once.
int SdlAudioOutput::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 && channelCount() < kMostChannels) {
    owners_.resize(static_cast<size_t>(mix_.AllocateChannels(channelCount() * 2)), 0);
    channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  return channel;
}

AudioOutput::Voice SdlAudioOutput::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return 0;
  int channel = PlayOnFreeChannel(chunk, loop);
  if (channel < 0) {
    Log::Warning("Sound \"{}\" dropped: {}", clip->name(), Mix_GetError());
    return 0;
  }
  mix_.Volume(channel, MixerVolume(volume));
  Voice voice = NewVoice();
  // Overwrites the channel's former voice, so an old handle cannot steer the new sound.
  owners_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudioOutput::ChannelOf(Voice voice) const {
  if (voice == 0) return -1;
  // The mixer counts a paused channel as playing, so a paused voice is still found and can be
  // resumed.
  for (size_t channel = 0; channel < owners_.size(); ++channel)
    if (owners_[channel] == voice) return mix_.Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
  return -1;
}

void SdlAudioOutput::SetVolume(Voice voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) mix_.Volume(channel, MixerVolume(volume));
}

void SdlAudioOutput::SetPaused(Voice voice, bool paused) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused)
    mix_.Pause(channel);
  else
    mix_.Resume(channel);
}

void SdlAudioOutput::Stop(Voice voice) {
  if (int channel = ChannelOf(voice); channel >= 0) mix_.HaltChannel(channel);
}

bool SdlAudioOutput::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
