#pragma once
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {

// The SDL_mixer functions the sound output calls, bound when a window first opens sound: a
// headless run never loads SDL_mixer and the decoders behind it.
struct MixerApi {
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_Pause) Pause = nullptr;
  decltype(&::Mix_Resume) Resume = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;

  // The bound functions, loaded once; nullptr with error set when SDL_mixer cannot be loaded.
  static const MixerApi* Get(std::string& error);
};

}  // namespace engine
