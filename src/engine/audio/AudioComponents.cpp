/*
 * Registers AudioSource under its class name once RegisterAudioComponents is called.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/core/Prefab.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents() {
  ComponentTypes::Register<AudioSource>("AudioSource");
}

}  // namespace engine
