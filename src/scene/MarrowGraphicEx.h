#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"

namespace qb {

// Shortcuts on a skeleton on a canvas; unlike MarrowGraphic_Extend they give the entries no
// event sounds.
class MarrowGraphicEx {
 public:
  MarrowGraphicEx() = delete;

  using CompleteHandler = std::function<void(engine::TrackEntry&)>;
  using HandlerToken = engine::Event<engine::TrackEntry&>::Token;

  // None without a built skeleton or for an unknown animation.
  static std::shared_ptr<engine::TrackEntry> SetAnimation(engine::SkeletonGraphic* sg, int trackIndex,
                                                          std::string_view animationName, bool loop);
  static std::shared_ptr<engine::TrackEntry> AddAnimation(engine::SkeletonGraphic* sg, int trackIndex,
                                                          std::string_view animationName, bool loop, float delay);
  // Subscribes to every completion of the graphic's state; the token removes that handler (0
  // without a built skeleton).
  static HandlerToken AddCompleteCallback(engine::SkeletonGraphic* sg, CompleteHandler callback);
  static void RemoveCompleteCallback(engine::SkeletonGraphic* sg, HandlerToken callback);
};

}  // namespace qb
