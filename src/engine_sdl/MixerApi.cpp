/*
 * Binds the SDL_mixer functions at run time into a table of pointers shared by the whole process.
 */
#include "engine_sdl/MixerApi.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const MixerApi* MixerApi::Get(std::string& error) {
  // A function-local static, so the load is tried once and later calls get the same outcome.
  static const auto bound =
      BoundApi<MixerApi>::Load(QB_MIXER_SONAME, "SDL_mixer", [](SharedLibrary& library, MixerApi& api) {
// QB_BIND(Volume) binds api.Volume to the symbol "Mix_Volume"; the && chain stops at the first
// that fails.
#define QB_BIND(name) library.Bind(api.name, "Mix_" #name)
        return QB_BIND(Init) && QB_BIND(Quit) && QB_BIND(OpenAudio) && QB_BIND(CloseAudio) &&
               QB_BIND(AllocateChannels) && QB_BIND(LoadWAV_RW) && QB_BIND(FreeChunk) && QB_BIND(PlayChannel) &&
               QB_BIND(HaltChannel) && QB_BIND(Playing) && QB_BIND(Pause) && QB_BIND(Resume) && QB_BIND(Volume);
#undef QB_BIND
      });
  return bound.Get(error);
}

}  // namespace engine
