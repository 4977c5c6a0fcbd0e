#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/KindTable.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

class GameObject;
class PlayableDirector;

// A timeline written as a content document, with the object each track binds to named by its
// path below the object that plays it:
//   {"frameRate": 30, "duration": 2,
//    "tracks": [{"$type": "SomeTrack", "name": "hero", "binding": "Panel/Hero",
//                "clips": [{"start": 0, "duration": 1, "blendIn": 0, "blendOut": 0, "clipIn": 0, ...}]}]}
// "duration" is optional (the end of the last clip). Track kinds are registered by the layers that
// define them; a track of an unknown kind is logged and skipped.
class TimelineDocument {
 public:
  using ClipAssetReader = std::function<std::shared_ptr<PlayableAsset>(const nlohmann::json& clip, const std::string& where)>;

  static KindTable<TrackAsset>& TrackKinds();
  // Reads a track's "clips" into it: the timing members here, the clip's own through asset.
  static void ReadClips(const nlohmann::json& track, const std::string& where, TrackAsset& into, const ClipAssetReader& asset);

  // Throws DocumentReader::DocumentError on malformed content.
  static std::shared_ptr<TimelineDocument> Parse(const nlohmann::json& document, const std::string& where);
  // Parsed once per resource path; nullptr when missing or malformed (logged).
  static std::shared_ptr<TimelineDocument> Load(std::string_view path);
  static void ClearCache();

  const std::shared_ptr<TimelineAsset>& asset() const { return asset_; }
  // Binds each track to what it takes on the object at its path below root; a path that names
  // nothing is logged and its track plays unbound.
  void Bind(PlayableDirector& director, GameObject* root) const;

 private:
  struct BoundTrack {
    const TrackAsset* track;
    std::string path;
  };
  std::shared_ptr<TimelineAsset> asset_ = std::make_shared<TimelineAsset>();
  std::vector<BoundTrack> bindings_;
};

}  // namespace engine
