/*
 * Each clip builds a behaviour holding its own flip value, which is pushed to the bound player
 * every processed frame and released when the graph stops.
 */
#include "corelib/clipanim/ClipAnimationFlipTrack.h"

#include <memory>

#include "corelib/clipanim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/Playable.h"

namespace qb {

void ClipAnimationFlipBehaviour::ProcessFrame(engine::Playable& /*node*/, const engine::FrameData& /*info*/, engine::Object* playerData) {
  auto* player = dynamic_cast<ClipAnimation*>(playerData);
  // OnGraphStop receives no player, so the one last driven is remembered here; a binding of
  // another type stores null.
  ClipAnimation_ = player;
  // The setter is skipped while the same override is already in force.
  if (player && (!player->UsesOverrideFlip() || player->GetOverrideFlipY() != FlipY_)) player->SetOverrideFlipY(FlipY_);
}

void ClipAnimationFlipBehaviour::OnGraphStop(engine::Playable& /*node*/) {
  if (auto* player = ClipAnimation_.Get()) player->DisableOverrideFlipY();
}

engine::Object* ClipAnimationFlipTrack::BindingOn(engine::GameObject* object) const { return object->GetComponent<ClipAnimation>(); }

engine::Playable& ClipAnimationFlipTimelineClip::CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* /*owner*/) {
  auto behaviour = std::make_unique<ClipAnimationFlipBehaviour>();
  behaviour->FlipY_ = FlipY_;
  return graph.Create(std::move(behaviour));
}

}  // namespace qb
