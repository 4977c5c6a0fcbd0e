/*
 * Shows the stage as a numbered sprite, countdown_3 for stage 3, and follows later stages with the
 * same name pattern.
 */
#include "play/covers/CountdownCover.h"

namespace qb {

namespace {
constexpr const char* kSprite = "countdown_{}";
}

bool CountdownCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = StageName(kSprite);
  config.zorder = kAttachment;
  return Cover::Init();
}

void CountdownCover::SetBranch(const Argument& argument) { FollowStage(argument, kSprite, true); }

}  // namespace qb
