/*
 * Breaks with two animations on one skeleton: DieSimply has to run first, because the second is
 * laid on track 1 of the break node afterwards.
 */
#include "play/bubbles/HexagonalBombBubble.h"

#include "scene/CCMarrow.h"

namespace qb {

bool HexagonalBombBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "snowflake";
  config.dieMarrow.name = "snowflake";
  config.dieMarrow.animation = "snowflake_dead_2";
  return Bubble::Init();
}

void HexagonalBombBubble::Die(const Argument& argument) {
  DieSimply(argument);
  if (CCMarrow* flake = GetConfig().dieMarrow.node.Get()) flake->SetAnimation(1, "snowflake_dead_1", false);
}

}  // namespace qb
