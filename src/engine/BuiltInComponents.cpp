/*
 * Registers component classes with ComponentTypes, one call per class, each under a string equal
 * to the class name. The list spans renderers, the camera, canvas and UI elements, 2D colliders,
 * skeleton, particle and clip players, and audio. RegisterAnimComponents registers six of the same
 * names, so a name changed for one of those kinds has to change in both functions.
 */
#include "engine/BuiltInComponents.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/CircleCollider2D.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/Localize.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/ParticleSystemRenderer.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonGraphic.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/TrailRenderer.h"

namespace engine {

// A new component class needs its header included above and a line of its own here. The compiler
// does not compare the string with the template argument, so a line copied for a new class needs
// both changed.
void RegisterBuiltInComponents() {
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<LineRenderer>("LineRenderer");
  ComponentTypes::Register<TrailRenderer>("TrailRenderer");
  ComponentTypes::Register<MeshFilter>("MeshFilter");
  ComponentTypes::Register<MeshRenderer>("MeshRenderer");
  ComponentTypes::Register<TextMesh>("TextMesh");
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<CanvasScaler>("CanvasScaler");
  ComponentTypes::Register<CanvasGroup>("CanvasGroup");
  ComponentTypes::Register<RectTransform>("RectTransform");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<CircleCollider2D>("CircleCollider2D");
  ComponentTypes::Register<BoxCollider2D>("BoxCollider2D");
  ComponentTypes::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  ComponentTypes::Register<ClipPlayer>("ClipPlayer");
  ComponentTypes::Register<Animator>("Animator");
  ComponentTypes::Register<Localize>("Localize");
  ComponentTypes::Register<AudioSource>("AudioSource");
  ComponentTypes::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentTypes::Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace engine
