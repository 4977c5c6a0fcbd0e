#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

// Plays a timeline on its object: builds the timeline's graph (one mixer per track over one
// node per clip), advances the time each frame and evaluates every track against the object it
// is bound to, with each clip's weight as its mixer input's weight.
class PlayableDirector : public Component {
 public:
  enum class WrapMode { None, Hold, Loop };  // at the end: stop, stay on the last frame, start over
  enum class TimeUpdateMode { GameTime, UnscaledGameTime, Manual };
  enum class State { Stopped, Playing, Paused };

  const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
  // A new asset stops what plays.
  void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
  void SetGenericBinding(const TrackAsset* track, Object* object) { bindings_[track] = Handle<Object>(object); }
  Object* GetGenericBinding(const TrackAsset* track) const;
  WrapMode extrapolationMode() const { return wrap_; }
  void SetExtrapolationMode(WrapMode mode) { wrap_ = mode; }
  TimeUpdateMode timeUpdateMode() const { return timeMode_; }
  void SetTimeUpdateMode(TimeUpdateMode mode) { timeMode_ = mode; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts from the current time (0 after a stop) and evaluates that frame at once.
  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Pause();
  void Resume();
  // Ends the graph (each node's OnGraphStop), rewinds and reports through stopped().
  void Stop();
  State state() const { return state_; }
  double time() const { return time_; }
  // Moves the time; evaluated at the next Evaluate or frame.
  void SetTime(double time) { time_ = time; }
  double duration() const { return asset_ ? asset_->duration() : 0; }
  // Evaluates the graph at the current time (building it when needed).
  void Evaluate();

  Event<PlayableDirector*>& played() { return played_; }
  Event<PlayableDirector*>& paused() { return paused_; }
  Event<PlayableDirector*>& stopped() { return stopped_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct TrackNodes {
    const TrackAsset* track;
    Playable* mixer;
    std::vector<Playable*> clips;
  };
  void BuildGraph();
  void EvaluateAt(double time, float deltaTime);
  void EndGraph();

  std::shared_ptr<TimelineAsset> asset_;
  std::map<const TrackAsset*, Handle<Object>> bindings_;
  WrapMode wrap_ = WrapMode::None;
  TimeUpdateMode timeMode_ = TimeUpdateMode::GameTime;
  bool playOnAwake_ = false;
  State state_ = State::Stopped;
  double time_ = 0;
  std::unique_ptr<PlayableGraph> graph_;
  std::vector<TrackNodes> tracks_;
  Event<PlayableDirector*> played_, paused_, stopped_;
};

}  // namespace engine
