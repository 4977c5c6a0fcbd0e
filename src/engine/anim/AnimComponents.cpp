/*
 * Makes the skeleton, particle and clip component classes known to ComponentTypes in one call.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/core/Prefab.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"

namespace engine {

// Each string has to be kept equal to its class name by hand, and a new class needs its header
// above as well as a line here.
void RegisterAnimComponents() {
  ComponentTypes::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  ComponentTypes::Register<ClipPlayer>("ClipPlayer");
  ComponentTypes::Register<Animator>("Animator");
  ComponentTypes::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace engine
