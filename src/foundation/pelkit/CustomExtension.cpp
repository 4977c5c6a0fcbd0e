/*
 * Applies display settings to scene objects by searching their hierarchy for renderers, skeletal
 * animations and particle systems, and draws random integers. Sorting calls share one lookup for
 * the skeletal renderer, particle calls share one recursive walk, and the opacity call recurses by
 * itself because it carries a flag down each branch. The scene operations accept a null object and
 * then do nothing. Random draws go through NextBelow, which uses the calling thread's generator.
 */
#include "foundation/pelkit/CustomExtension.h"

#include <limits>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"

namespace qb::PelKit {

namespace {
// The first renderer below the first skeletal animation below target.
engine::Renderer* SkeletalRenderer(engine::GameObject* target) {
  if (!target) return nullptr;
  auto* animation = target->GetComponentInChildren<engine::SkeletonAnimation>();
  // The second search starts at the animation's own object, so a renderer elsewhere below target
  // is not picked up.
  return animation ? animation->gameObject()->GetComponentInChildren<engine::Renderer>() : nullptr;
}

// Visits target and every object below it, active or not, parents first.
template <class Visit>
void ForSubtree(engine::GameObject* target, Visit visit) {
  if (!target) return;
  visit(*target);
  // The null check above covers only the object passed in first; recursion then hands the same
  // visitor to each child, whatever its active state.
  for (engine::Transform* child : target->transform()->children()) ForSubtree(child->gameObject(), visit);
}

// Reads the colour back first so that red, green and blue keep their values. It serves any type
// with color() and SetColor().
template <class T>
void SetAlphaOf(T& target, float alpha) {
  engine::Color color = target.color();
  color.a = alpha;
  target.SetColor(color);
}
}  // namespace

void CustomExtension::SetSortingLayer(const engine::Component* target, const std::string& sName) {
  if (target) SetSortingLayer(target->gameObject(), sName);
}

void CustomExtension::SetSortingLayer(engine::GameObject* target, const std::string& sName) {
  if (!target) return;
  // Two separate lookups, not alternatives: an object with both a skeletal animation and a sprite
  // gets the layer on both.
  if (engine::Renderer* renderer = SkeletalRenderer(target)) renderer->SetSortingLayerName(sName);
  if (auto* sprite = target->GetComponentInChildren<engine::SpriteRenderer>()) sprite->SetSortingLayerName(sName);
}

void CustomExtension::SetSortingOrder(engine::GameObject* target, int order) {
  if (engine::Renderer* renderer = SkeletalRenderer(target)) renderer->SetSortingOrder(order);
}

std::string CustomExtension::GetSortingLayer(engine::GameObject* target) {
  engine::Renderer* renderer = SkeletalRenderer(target);
  return renderer ? renderer->sortingLayerName() : std::string();
}

void CustomExtension::InitMarrowAnim(engine::GameObject* go, const std::string& skinName, const std::string& animName,
                                     bool loop) {
  if (!go) return;
  for (engine::SkeletonAnimation* animation : go->GetComponentsInChildren<engine::SkeletonAnimation>()) {
    if (!skinName.empty()) {
      // The initial name is stored even when there is no skeleton yet; an existing skeleton also
      // needs the skin set directly.
      animation->SetInitialSkinName(skinName);
      if (engine::Skeleton* skeleton = animation->skeleton()) skeleton->SetSkin(skinName);
    }
    animation->SetLoop(loop);
    // An empty name keeps the current animation, while the loop flag above is replaced in either
    // case.
    if (!animName.empty()) animation->SetAnimationName(animName);
    animation->UpdatePose();
  }
}

void CustomExtension::ShowMarrowAnim(engine::GameObject* go, const std::string& animName, bool loop,
                                     float startTime) {
  if (!go) return;
  for (engine::SkeletonAnimation* animation : go->GetComponentsInChildren<engine::SkeletonAnimation>()) {
    // Clearing the name first makes the later assignment a change of name even when animName is
    // already the current animation.
    animation->SetAnimationName("");
    animation->SetLoop(loop);
    // Returns the skeleton to its set-up pose before the new animation is applied, so that values
    // left by the previous one don't carry over where the new one sets nothing.
    if (engine::Skeleton* skeleton = animation->skeleton()) skeleton->SetToSetupPose();
    animation->SetAnimationName(animName);
    // Moves the restarted animation to startTime before it is posed, so the pose shown is the one
    // at that time and not the first frame.
    animation->Advance(startTime);
    animation->UpdatePose();
    animation->UpdatePose();
  }
}

// Each system is played alone: the walk reaches the sub-emitters itself.
void CustomExtension::PlayParticle(engine::GameObject* target) {
  ForSubtree(target, [](engine::GameObject& object) {
    auto* system = object.GetComponent<engine::ParticleSystem>();
    if (!system) return;
    system->Play(false);
    engine::Log::Debug("Warning;CustomExtension PlayParticle");
    system->SetEmissionEnabled(true);
  });
}

void CustomExtension::StopParticle(engine::GameObject* target) {
  ForSubtree(target, [](engine::GameObject& object) {
    auto* system = object.GetComponent<engine::ParticleSystem>();
    if (!system) return;
    // Emission is switched off as well as the system stopped, so PlayParticle has to switch it on
    // again.
    system->SetEmissionEnabled(false);
    system->Stop(false);
  });
}

void CustomExtension::SetSceneObjectAlpha(engine::GameObject* go, float alpha, bool ignoreCanvasGroup) {
  if (!go) return;
  // The first match wins: an object with both a skeleton animation and a sprite renderer changes
  // only the skeleton here. A skeleton animation without a skeleton still ends the chain.
  if (auto* animation = go->GetComponent<engine::SkeletonAnimation>()) {
    if (engine::Skeleton* skeleton = animation->skeleton()) skeleton->SetAlpha(alpha);
  } else if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
    SetAlphaOf(*sprite, alpha);
  } else if (auto* text = go->GetComponent<engine::TextMesh>()) {
    SetAlphaOf(*text, alpha);
  }
  // The flag is passed down by value, so a group found on one branch doesn't affect its siblings.
  // If an object and its grandchild both have groups, only the object's group takes the alpha; the
  // grandchild's keeps its own.
  bool childrenIgnoreGroups = ignoreCanvasGroup;
  if (!ignoreCanvasGroup) {
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(alpha);
      childrenIgnoreGroups = true;
    }
  }
  for (engine::Transform* child : go->transform()->children())
    SetSceneObjectAlpha(child->gameObject(), alpha, childrenIgnoreGroups);
}

int32_t CustomExtension::GetRandomInt() {
  // The counter stops at its maximum instead of overflowing.
  if (_flag < std::numeric_limits<int32_t>::max()) ++_flag;
  // The increment above comes first, so the bound is at least 1 and the range is not empty.
  return NextBelow(_flag);
}

int32_t CustomExtension::NextBelow(int32_t n) {
  // The distribution includes both ends, hence n - 1. With n = 1 the only result is 0, while n = 0
  // would break its precondition that the lower end not exceed the upper.
  return std::uniform_int_distribution<int32_t>(0, n - 1)(ThreadSafeRandom::ThisThreadsRandom());
}

}  // namespace qb::PelKit
