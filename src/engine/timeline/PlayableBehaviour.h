#pragma once

namespace engine {

class Object;
class Playable;

// What a timeline evaluation hands a behaviour each frame.
struct FrameData {
  double time = 0;        // the timeline's time, in seconds
  float deltaTime = 0;    // seconds since the previous evaluation
  double frameRate = 60;  // the timeline's frames per second
};

// The per-node logic of a timeline's graph: a clip's behaviour, or a track's mixer (evaluated
// once per frame for the whole track, with one input per clip).
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  // Each evaluated frame while the node is in force (clips: while their weight is above 0);
  // playerData is the object the track is bound to, or nullptr.
  virtual void ProcessFrame(Playable& /*node*/, const FrameData& /*info*/, Object* /*playerData*/) {}
  // Once, when the graph stops.
  virtual void OnGraphStop(Playable& /*node*/) {}
};

}  // namespace engine
