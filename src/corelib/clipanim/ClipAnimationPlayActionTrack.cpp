/*
 * Builds the playables for action clips: one mixer for the track, which gets the graph's timing,
 * the bound player and the clip times, and one behaviour per clip, copied from the clip's
 * template.
 */
#include "corelib/clipanim/ClipAnimationPlayActionTrack.h"

#include <memory>

#include "corelib/clipanim/ClipAnimation.h"
#include "corelib/clipanim/ClipAnimationChangeActionMixBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/PlayableDirector.h"

namespace qb {

engine::Playable& ClipAnimationPlayActionTrack::CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject* go, int inputCount) {
  auto mixer = std::make_unique<ClipAnimationChangeActionMixBehaviour>();
  mixer->TimeLineFpsRate_ = static_cast<int>(graph.frameRate());
  mixer->TotalDuration_ = graph.duration();
  auto* director = go ? go->GetComponent<engine::PlayableDirector>() : nullptr;
  // Without an object, a director or a binding of the right type the player is null, and the mixer
  // is still created.
  mixer->ClipAnimation_ = director ? dynamic_cast<ClipAnimation*>(director->GetGenericBinding(this)) : nullptr;
  // Times go in as start, end pairs in clip order: clips at 0–1 and 2–3.5 give {0, 1, 2, 3.5}.
  for (const auto& clip : GetClips()) {
    mixer->ClipStartEndTimeList_.push_back(static_cast<float>(clip.start));
    mixer->ClipStartEndTimeList_.push_back(static_cast<float>(clip.end()));
  }
  return graph.Create(std::move(mixer), inputCount);
}

engine::Object* ClipAnimationPlayActionTrack::BindingOn(engine::GameObject* object) const {
  return object->GetComponent<ClipAnimation>();
}

engine::Playable& ClipAnimationPlayActionTimelineClip::CreatePlayable(engine::PlayableGraph& graph, engine::GameObject* /*owner*/) {
  return graph.Create(std::make_unique<ClipAnimationChangeActionBehaviour>(template_));
}

}  // namespace qb
