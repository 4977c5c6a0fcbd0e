/*
 * Gathers the registration functions of the engine's five component folders behind one call, made
 * in a fixed order: render, UI, physics, animation, audio.
 */
#include "engine/core/BuiltInComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterBuiltInComponents() {
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterAnimComponents();
  RegisterAudioComponents();
}

}  // namespace engine
