/*
 * Draws the stone of the current stage and, at each stage change that does not end it, swaps the
 * sprite and plays a crack.
 */
#include "play/covers/BlockCover.h"

namespace qb {

namespace {
constexpr const char* kSprite = "stone{}";
constexpr const char* kCrack = "stone{}_dead";
constexpr int32_t kBurstZOrder = 2;
}  // namespace

bool BlockCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = StageName(kSprite);
  config.dieMarrow.name = "ball_effect";
  config.dieMarrow.animation = StageName(kCrack);
  config.dieParticle.name = "dead_stone";
  config.dieParticle.zorder = kBurstZOrder;
  config.zorder = kLayer1;
  return Cover::Init();
}

void BlockCover::SetBranch(const Argument& argument) {
  if (EndsAt(argument, true)) return;
  Config& config = GetConfig();
  config.sprite.name = StageName(kSprite);
  UpdateSprite();
  UpdateSpin();
  // Played before the name below moves on: going from stage 3 to 2 shows stone2 while stone3_dead
  // plays, and stone2_dead waits for the next loss.
  PlayEffect(config.dieMarrow);
  config.dieMarrow.animation = StageName(kCrack);
}

void BlockCover::Die(const Argument& argument) { DieWith(argument, "sounds/dead_stone"); }

}  // namespace qb
