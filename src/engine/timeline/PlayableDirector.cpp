/*
 * Runs a timeline by building a graph of nodes from the asset and evaluating it at a moving time.
 * Play and Evaluate build the graph on demand, Update advances the clock and applies the wrap mode
 * at the end, and EvaluateAt does the work for each track. The graph survives a pause and is torn
 * down by Stop, a change of asset or destruction.
 */
#include "engine/timeline/PlayableDirector.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == asset_) return;
  if (state_ != State::Stopped) Stop();
  // Stop has already done this for a running director; the call is for a graph that Evaluate built
  // while the state was Stopped.
  EndGraph();
  asset_ = std::move(asset);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  auto it = bindings_.find(track);
  return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::Play() {
  if (!asset_) return;
  BuildGraph();
  state_ = State::Playing;
  played_.Invoke(this);
  // Listeners of played() have run by now. If one called Stop, the graph is gone and this does
  // nothing.
  EvaluateAt(time_, 0);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
  SetPlayableAsset(std::move(asset));
  Play();
}

void PlayableDirector::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  paused_.Invoke(this);
}

void PlayableDirector::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void PlayableDirector::Stop() {
  // A graph built by Evaluate alone counts as running too, so its end is also reported.
  bool wasRunning = state_ != State::Stopped || graph_;
  state_ = State::Stopped;
  // State and time are reset before the graph's stop callbacks, so one that plays again starts
  // from 0 and its Playing state is not overwritten.
  time_ = 0;
  EndGraph();
  if (wasRunning) stopped_.Invoke(this);
}

void PlayableDirector::Evaluate() {
  if (!asset_) return;
  BuildGraph();
  EvaluateAt(time_, 0);
}

void PlayableDirector::Start() {
  if (playOnAwake_ && state_ == State::Stopped) Play();
}

void PlayableDirector::Update() {
  if (state_ != State::Playing || timeMode_ == TimeUpdateMode::Manual) return;
  float delta = timeMode_ == TimeUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
  time_ += delta;
  double end = duration();
  if (time_ < end) {
    EvaluateAt(time_, delta);
    return;
  }
  switch (wrap_) {
    case WrapMode::Loop:
      // Keeps the overshoot so loops do not drift: with an end of 5, a time of 5.02 becomes 0.02.
      // An empty timeline stays at 0, as fmod by zero gives NaN.
      time_ = end > 0 ? std::fmod(time_, end) : 0;
      EvaluateAt(time_, delta);
      return;
    case WrapMode::Hold:
      time_ = end;
      EvaluateAt(time_, delta);
      return;
    case WrapMode::None:
      // Evaluates the exact end, not the overshot time, where clips ending there would already
      // weigh 0.
      EvaluateAt(end, delta);
      Stop();
      return;
  }
}

void PlayableDirector::OnDestroy() { EndGraph(); }

void PlayableDirector::BuildGraph() {
  if (graph_) return;
  graph_ = std::make_unique<PlayableGraph>();
  graph_->SetFrameRate(asset_->frameRate());
  graph_->SetDuration(asset_->duration());
  for (const auto& track : asset_->GetTracks()) {
    TrackNodes nodes{track.get(), nullptr, {}};
    for (const auto& clip : track->GetClips()) {
      Playable& node = clip.asset ? clip.asset->CreatePlayable(*graph_, gameObject()) : graph_->Create(nullptr);
      node.SetDuration(clip.duration);
      nodes.clips.push_back(&node);
    }
    // Created after the clip nodes because it needs their number; input i then stands for clip i,
    // which EvaluateAt relies on.
    nodes.mixer = &track->CreateTrackMixer(*graph_, gameObject(), static_cast<int>(nodes.clips.size()));
    for (size_t i = 0; i < nodes.clips.size(); ++i) nodes.mixer->ConnectInput(static_cast<int>(i), nodes.clips[i]);
    tracks_.push_back(std::move(nodes));
  }
}

void PlayableDirector::EvaluateAt(double time, float deltaTime) {
  if (!graph_) return;
  FrameData info{time, deltaTime, graph_->frameRate()};
  for (const TrackNodes& nodes : tracks_) {
    Object* bound = GetGenericBinding(nodes.track);
    const auto& clips = nodes.track->GetClips();
    nodes.mixer->SetTime(time);
    // Bounded by both sizes, since the track's clip list may have changed after the graph was
    // built.
    for (size_t i = 0; i < nodes.clips.size() && i < clips.size(); ++i) {
      float weight = clips[i].WeightAt(time);
      nodes.mixer->SetInputWeight(static_cast<int>(i), weight);
      // A clip starting at 2 with a clipIn of 0.5 is at local time 1.5 when the timeline is at 3.
      // Time and weight are set even at weight 0, so the mixer sees that a clip has ended.
      nodes.clips[i]->SetTime(time - clips[i].start + clips[i].clipIn);
      if (weight > 0) nodes.clips[i]->behaviour()->ProcessFrame(*nodes.clips[i], info, bound);
    }
    nodes.mixer->behaviour()->ProcessFrame(*nodes.mixer, info, bound);
  }
}

void PlayableDirector::EndGraph() {
  if (!graph_) return;
  // Taken out first: a stop callback that plays again builds a fresh graph.
  auto graph = std::move(graph_);
  // These entries point into the old graph, and must go before a callback can fill the list again.
  tracks_.clear();
  graph->Stop();
}

}  // namespace engine
