#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/Playable.h"

namespace engine {

class GameObject;
class Object;

// The asset of a clip: makes the clip's node when a timeline's graph is built.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  virtual Playable& CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
};

// A clip on a track: in force from start to start + duration, its weight rising over blendIn
// and falling over blendOut.
struct TimelineClip {
  std::string displayName;
  double start = 0;
  double duration = 0;
  double blendInDuration = 0;
  double blendOutDuration = 0;
  double clipIn = 0;
  std::shared_ptr<PlayableAsset> asset;

  double end() const { return start + duration; }
  // 0 outside the clip, 1 inside, a linear ramp across its blends.
  float WeightAt(double time) const;
};

// A row of clips bound to one object; its mixer node reads the clips' nodes as inputs.
class TrackAsset {
 public:
  explicit TrackAsset(std::string name = {}) : name_(std::move(name)) {}
  virtual ~TrackAsset() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TrackAsset* parent() const { return parent_; }
  void SetParent(TrackAsset* parent) { parent_ = parent; }

  // A clip of the default length (5 s) after the track's last clip.
  TimelineClip& CreateDefaultClip(std::shared_ptr<PlayableAsset> asset);
  TimelineClip& AddClip(TimelineClip clip);
  const std::vector<TimelineClip>& GetClips() const { return clips_; }
  std::vector<TimelineClip>& clips() { return clips_; }

  // The track's mixer; by default a node whose behaviour does nothing.
  virtual Playable& CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount);
  // What the track binds to on an object named by a document: by default the object itself.
  virtual Object* BindingOn(GameObject* object) const;

 private:
  std::string name_;
  TrackAsset* parent_ = nullptr;
  std::vector<TimelineClip> clips_;
};

// A sequenced document: a frame rate, a duration and tracks of clips.
class TimelineAsset {
 public:
  double frameRate() const { return frameRate_; }
  void SetFrameRate(double rate) { frameRate_ = rate; }
  // A fixed duration when set, otherwise the end of the last clip.
  double duration() const;
  void SetFixedDuration(double seconds) { fixedDuration_ = seconds; }

  template <typename T>
  T* CreateTrack(std::string name, TrackAsset* parent = nullptr) {
    auto track = std::make_unique<T>();
    track->SetName(std::move(name));
    track->SetParent(parent);
    T* made = track.get();
    tracks_.push_back(std::move(track));
    return made;
  }
  TrackAsset* AddTrack(std::unique_ptr<TrackAsset> track) {
    tracks_.push_back(std::move(track));
    return tracks_.back().get();
  }
  const std::vector<std::unique_ptr<TrackAsset>>& GetTracks() const { return tracks_; }

 private:
  double frameRate_ = 60;
  double fixedDuration_ = -1;
  std::vector<std::unique_ptr<TrackAsset>> tracks_;
};

}  // namespace engine
