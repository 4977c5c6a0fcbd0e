/*
 * Answers the timing questions of a timeline: how strongly a clip counts at a given time, where a
 * new clip goes and how long the whole lasts. The base track supplies a mixer without logic of its
 * own.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

float TimelineClip::WeightAt(double time) const {
  if (time < start || time > end()) return 0;
  double weight = 1;
  // A clip starting at 2 with a blend-in of 1 weighs 0.25 at 2.25. Where both ramps overlap, the
  // smaller weight wins.
  if (blendInDuration > 0 && time < start + blendInDuration) weight = std::min(weight, (time - start) / blendInDuration);
  if (blendOutDuration > 0 && time > end() - blendOutDuration) weight = std::min(weight, (end() - time) / blendOutDuration);
  return static_cast<float>(weight);
}

TimelineClip& TrackAsset::CreateDefaultClip(std::shared_ptr<PlayableAsset> asset) {
  TimelineClip clip;
  // Follows the clip added last, which need not be the one ending latest.
  clip.start = clips_.empty() ? 0 : clips_.back().end();
  clip.duration = 5;
  clip.asset = std::move(asset);
  return AddClip(std::move(clip));
}

TimelineClip& TrackAsset::AddClip(TimelineClip clip) {
  clips_.push_back(std::move(clip));
  return clips_.back();
}

Playable& TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject* /*go*/, int inputCount) {
  return graph.Create(nullptr, inputCount);
}

Object* TrackAsset::BindingOn(GameObject* object) const { return object; }

double TimelineAsset::duration() const {
  // A negative value means the length is taken from the clips; 0 is a valid fixed length.
  if (fixedDuration_ >= 0) return fixedDuration_;
  double end = 0;
  for (const auto& track : tracks_)
    for (const auto& clip : track->GetClips()) end = std::max(end, clip.end());
  return end;
}

}  // namespace engine
