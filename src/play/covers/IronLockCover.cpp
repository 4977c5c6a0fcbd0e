/*
 * Names the lock's sprite for the current stage at Init and hands the same pattern to FollowStage
 * on later stage changes.
 */
#include "play/covers/IronLockCover.h"

namespace qb {

namespace {
constexpr const char* kSprite = "lock_{}";
}

bool IronLockCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = StageName(kSprite);
  config.dieMarrow.name = "lock";
  config.dieMarrow.animation = "dead_lockchain";
  config.zorder = kLayer1;
  return Cover::Init();
}

void IronLockCover::SetBranch(const Argument& argument) { FollowStage(argument, kSprite); }

}  // namespace qb
