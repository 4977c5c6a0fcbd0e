#pragma once
#include <memory>
#include <vector>

#include "engine/timeline/PlayableBehaviour.h"

namespace engine {

// A node of a timeline's graph: its behaviour, its local time and the weighted inputs a mixer
// reads (one per clip of its track).
class Playable {
 public:
  Playable(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount)
      : behaviour_(std::move(behaviour)), inputs_(static_cast<size_t>(inputCount)) {}

  PlayableBehaviour* behaviour() const { return behaviour_.get(); }
  template <typename T>
  T* GetBehaviour() const {
    return dynamic_cast<T*>(behaviour_.get());
  }

  int GetInputCount() const { return static_cast<int>(inputs_.size()); }
  Playable* GetInput(int i) const { return InRange(i) ? inputs_[static_cast<size_t>(i)].node : nullptr; }
  float GetInputWeight(int i) const { return InRange(i) ? inputs_[static_cast<size_t>(i)].weight : 0; }
  void ConnectInput(int i, Playable* node) {
    if (InRange(i)) inputs_[static_cast<size_t>(i)].node = node;
  }
  void SetInputWeight(int i, float weight) {
    if (InRange(i)) inputs_[static_cast<size_t>(i)].weight = weight;
  }

  // A clip's time since its start (plus its clip-in); a mixer's is the timeline's time.
  double GetTime() const { return time_; }
  void SetTime(double time) { time_ = time; }
  double GetDuration() const { return duration_; }
  void SetDuration(double duration) { duration_ = duration; }

 private:
  struct Input {
    Playable* node = nullptr;
    float weight = 0;
  };
  bool InRange(int i) const { return i >= 0 && static_cast<size_t>(i) < inputs_.size(); }

  std::unique_ptr<PlayableBehaviour> behaviour_;
  std::vector<Input> inputs_;
  double time_ = 0;
  double duration_ = 0;
};

// Owns the nodes of one timeline's evaluation, for as long as it plays.
class PlayableGraph {
 public:
  Playable& Create(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0) {
    if (!behaviour) behaviour = std::make_unique<PlayableBehaviour>();
    nodes_.push_back(std::make_unique<Playable>(std::move(behaviour), inputCount));
    return *nodes_.back();
  }
  // Every node's OnGraphStop, in creation order.
  void Stop() {
    for (auto& node : nodes_) node->behaviour()->OnGraphStop(*node);
  }
  double frameRate() const { return frameRate_; }
  void SetFrameRate(double rate) { frameRate_ = rate; }
  double duration() const { return duration_; }
  void SetDuration(double duration) { duration_ = duration; }

 private:
  std::vector<std::unique_ptr<Playable>> nodes_;
  double frameRate_ = 60;
  double duration_ = 0;
};

}  // namespace engine
