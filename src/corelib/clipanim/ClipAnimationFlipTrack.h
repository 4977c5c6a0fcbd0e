#pragma once
#include "engine/core/Object.h"
#include "engine/timeline/TimelineAsset.h"

namespace qb {

class ClipAnimation;

// A timeline track whose clips mirror a bound frame-animation player while they play.
class ClipAnimationFlipTrack : public engine::TrackAsset {
 public:
  // The frame-animation player on the object.
  engine::Object* BindingOn(engine::GameObject* object) const override;
};

// The behaviour of a flip clip: forces the player's mirror while in force and gives the player
// its own mirror back when the graph stops.
class ClipAnimationFlipBehaviour : public engine::PlayableBehaviour {
 public:
  void ProcessFrame(engine::Playable& node, const engine::FrameData& info, engine::Object* playerData) override;
  void OnGraphStop(engine::Playable& node) override;

  bool FlipY_ = false;
  engine::Handle<ClipAnimation> ClipAnimation_;
};

class ClipAnimationFlipTimelineClip : public engine::PlayableAsset {
 public:
  engine::Playable& CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;

  bool FlipY_ = false;
};

}  // namespace qb
