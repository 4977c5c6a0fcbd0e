/*
 * Forwards animation and completion calls to the graphic's animation state, each after testing
 * both the graphic and its state. When either is missing, the result is a null entry or token 0,
 * and removal does nothing. Callers keep the token from AddCompleteCallback, since
 * RemoveCompleteCallback finds the handler by it.
 */
#include "scene/MarrowGraphicEx.h"

namespace qb {

std::shared_ptr<engine::TrackEntry> MarrowGraphicEx::SetAnimation(engine::SkeletonGraphic* sg, int trackIndex,
                                                                  std::string_view animationName, bool loop) {
  return sg && sg->state() ? sg->state()->SetAnimation(trackIndex, animationName, loop) : nullptr;
}

std::shared_ptr<engine::TrackEntry> MarrowGraphicEx::AddAnimation(engine::SkeletonGraphic* sg, int trackIndex,
                                                                  std::string_view animationName, bool loop,
                                                                  float delay) {
  return sg && sg->state() ? sg->state()->AddAnimation(trackIndex, animationName, loop, delay) : nullptr;
}

MarrowGraphicEx::HandlerToken MarrowGraphicEx::AddCompleteCallback(engine::SkeletonGraphic* sg,
                                                                  CompleteHandler callback) {
  // The handler sits on the state, not on one entry, so it tells completions apart by the entry it
  // is given.
  return sg && sg->state() ? sg->state()->onComplete().Add(std::move(callback)) : 0;
}

void MarrowGraphicEx::RemoveCompleteCallback(engine::SkeletonGraphic* sg, HandlerToken callback) {
  if (sg && sg->state()) sg->state()->onComplete().Remove(callback);
}

}  // namespace qb
