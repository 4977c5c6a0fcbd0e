#pragma once
#include "corelib/clipanim/ClipAnimationChangeActionBehaviour.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineAsset.h"

namespace qb {

class ClipAnimation;

// A timeline track whose clips choose the action a bound frame-animation player shows.
class ClipAnimationPlayActionTrack : public engine::TrackAsset {
 public:
  engine::Playable& CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* go, int inputCount) override;
  // The frame-animation player on the object.
  engine::Object* BindingOn(engine::GameObject* object) const override;
};

// A clip of that track; its node's behaviour is a copy of template_.
class ClipAnimationPlayActionTimelineClip : public engine::PlayableAsset {
 public:
  engine::Playable& CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* owner) override;

  engine::Handle<ClipAnimation> ca;  // kept for the editor; the track's binding is what plays
  ClipAnimationChangeActionBehaviour template_;
};

}  // namespace qb
