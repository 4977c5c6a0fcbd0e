/*
 * Turns a timeline's JSON into a TimelineAsset and a list pairing each track it keeps with the
 * path to bind it at. Load goes through a cache whose loader calls Parse; Parse reads each entry
 * of "tracks" through the shared kind table, and ReadClips fills a track's clips for such a
 * reader. Malformed content travels as a DocumentError naming its place and becomes plain error
 * text at the cache. Track kinds must be registered before a document using them is parsed; Bind
 * later resolves the paths against a live object.
 */
#include "engine/timeline/TimelineDocument.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/DocumentCache.h"
#include "engine/io/DocumentReader.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

namespace {

// Built on the first call. The loader turns a DocumentError into error text and a null result; an
// exception of another type passes through it.
DocumentCache<TimelineDocument>& Cache() {
  static DocumentCache<TimelineDocument> cache(
      "Timeline", [](const nlohmann::json& document, std::string path, std::string& error) -> std::shared_ptr<TimelineDocument> {
        try {
          return TimelineDocument::Parse(document, path);
        } catch (const DocumentReader::DocumentError& e) {
          error = e.what();
          return nullptr;
        }
      });
  return cache;
}

void RequireNonNegative(double value, const std::string& where, const char* member) {
  if (value < 0) DocumentReader::Fail(DocumentReader::Join(where, member), "must not be negative");
}

}  // namespace

// A local static is constructed on first use, so a kind registered from another file's static
// initialiser finds the table ready.
KindTable<TrackAsset>& TimelineDocument::TrackKinds() {
  static KindTable<TrackAsset> kinds;
  return kinds;
}

void TimelineDocument::ReadClips(const nlohmann::json& track, const std::string& where, TrackAsset& into,
                                 const ClipAssetReader& asset) {
  const nlohmann::json& clips = DocumentReader::Array(track, "clips", where);
  std::string list = DocumentReader::Join(where, "clips");
  for (size_t i = 0; i < clips.size(); ++i) {
    std::string at = DocumentReader::At(list, i);
    DocumentReader::RequireObject(clips[i], at);
    TimelineClip clip;
    clip.displayName = DocumentReader::Text(clips[i], "name", "", at);
    clip.start = DocumentReader::Real(clips[i], "start", 0, at);
    clip.duration = DocumentReader::Real(clips[i], "duration", 0, at);
    clip.blendInDuration = DocumentReader::Real(clips[i], "blendIn", 0, at);
    clip.blendOutDuration = DocumentReader::Real(clips[i], "blendOut", 0, at);
    clip.clipIn = DocumentReader::Real(clips[i], "clipIn", 0, at);
    RequireNonNegative(clip.start, at, "start");
    RequireNonNegative(clip.duration, at, "duration");
    // If the reader throws, the clips before this one are already in the track.
    clip.asset = asset(clips[i], at);
    into.AddClip(std::move(clip));
  }
}

std::shared_ptr<TimelineDocument> TimelineDocument::Parse(const nlohmann::json& document, const std::string& where) {
  DocumentReader::RequireObject(document, where);
  auto timeline = std::make_shared<TimelineDocument>();
  double frameRate = DocumentReader::Real(document, "frameRate", 60, where);
  if (frameRate <= 0) DocumentReader::Fail(DocumentReader::Join(where, "frameRate"), "must be positive");
  timeline->asset_->SetFrameRate(frameRate);
  // Presence decides, not the value: without the member the asset keeps its initial -1, while a
  // written 0 is set as a duration.
  if (document.contains("duration")) {
    double duration = DocumentReader::Real(document, "duration", 0, where);
    RequireNonNegative(duration, where, "duration");
    timeline->asset_->SetFixedDuration(duration);
  }
  const nlohmann::json& tracks = DocumentReader::Array(document, "tracks", where);
  std::string list = DocumentReader::Join(where, "tracks");
  for (size_t i = 0; i < tracks.size(); ++i) {
    std::string at = DocumentReader::At(list, i);
    std::unique_ptr<TrackAsset> track = TrackKinds().ReadOne(tracks[i], at);
    if (!track) continue;
    track->SetName(DocumentReader::Text(tracks[i], "name", "", at));
    std::string binding = DocumentReader::Text(tracks[i], "binding", "", at);
    // The raw pointer stays valid as tracks are added: the asset holds each by unique_ptr, so
    // growth moves only the pointers.
    timeline->bindings_.push_back({timeline->asset_->AddTrack(std::move(track)), std::move(binding)});
  }
  return timeline;
}

std::shared_ptr<TimelineDocument> TimelineDocument::Load(std::string_view path) { return Cache().Load(path); }

void TimelineDocument::ClearCache() { Cache().Clear(); }

void TimelineDocument::Bind(PlayableDirector& director, GameObject* root) const {
  for (const BoundTrack& bound : bindings_) {
    Transform* found = bound.path.empty() ? root->transform() : root->transform()->Find(bound.path);
    // A path that finds nothing gives a null target, which still goes to the director after the
    // warning.
    Object* target = found ? bound.track->BindingOn(found->gameObject()) : nullptr;
    if (!target) Log::Warning("Timeline track \"{}\": nothing to bind at \"{}\"", bound.track->name(), bound.path);
    director.SetGenericBinding(bound.track, target);
  }
}

}  // namespace engine
