/*
 * Registers a reader for each frame-animation track kind, so that a timeline document naming the
 * kind gets a track filled with its clips. Both kinds share one template that creates the track
 * and leaves each clip's own fields to a small function. Registration has to come before such a
 * document is read.
 */
#include "corelib/clipanim/ClipAnimationTrackKinds.h"

#include <memory>

#include "corelib/clipanim/ClipAnimationFlipTrack.h"
#include "corelib/clipanim/ClipAnimationPlayActionTrack.h"
#include "engine/io/DocumentReader.h"
#include "engine/timeline/TimelineDocument.h"

namespace qb {

using engine::DocumentReader;
using engine::TimelineDocument;

namespace {

std::shared_ptr<engine::PlayableAsset> ReadPlayActionClip(const nlohmann::json& clip, const std::string& where) {
  auto asset = std::make_shared<ClipAnimationPlayActionTimelineClip>();
  // Fields are written straight into the template, which CreatePlayable later copies into every
  // node.
  ClipAnimationChangeActionBehaviour& behaviour = asset->template_;
  behaviour.ActionID_ = DocumentReader::Integer(clip, "ActionID_", 0, where);
  int playType = DocumentReader::Integer(clip, "PlayType_", ClipAnimation::eCircle, where);
  // The range is checked before the cast, so a number outside the enum's first and last values is
  // reported with its place in the document.
  if (playType < ClipAnimation::eCircle || playType > ClipAnimation::eHold)
    DocumentReader::Fail(DocumentReader::Join(where, "PlayType_"), "is no play type");
  behaviour.PlayType_ = static_cast<ClipAnimation::PlayType>(playType);
  behaviour.SequenceID_ = DocumentReader::Integer(clip, "SequenceID_", 0, where);
  return asset;
}

std::shared_ptr<engine::PlayableAsset> ReadFlipClip(const nlohmann::json& clip, const std::string& where) {
  auto asset = std::make_shared<ClipAnimationFlipTimelineClip>();
  asset->FlipY_ = DocumentReader::Flag(clip, "FlipY_", false, where);
  return asset;
}

template <typename Track>
void AddKind(const char* kind, TimelineDocument::ClipAssetReader clips) {
  // The clip reader is captured by value because the registered function outlives this call.
  TimelineDocument::TrackKinds().Add(kind, [clips](const nlohmann::json& entry, const std::string& where) {
    auto track = std::make_unique<Track>();
    TimelineDocument::ReadClips(entry, where, *track, clips);
    return std::unique_ptr<engine::TrackAsset>(std::move(track));
  });
}

}  // namespace

void RegisterClipAnimationTrackKinds() {
  AddKind<ClipAnimationPlayActionTrack>("ClipAnimationPlayActionTrack", ReadPlayActionClip);
  AddKind<ClipAnimationFlipTrack>("ClipAnimationFlipTrack", ReadFlipClip);
}

}  // namespace qb
