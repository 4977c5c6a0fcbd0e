#include "engine/core/BuiltInComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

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
