/*
 * Picks the coin's picture and break animation by its level, the type id less 55: type 57 uses
 * coin_2 and goldcoin_dead_2.
 */
#include "play/bubbles/GoldCoinBubble.h"

#include <fmt/format.h>

namespace qb {

bool GoldCoinBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = fmt::format("coin_{}", GetBallLevel());
  config.dieMarrow.name = "goldcoin";
  config.dieMarrow.animation = fmt::format("goldcoin_dead_{}", GetBallLevel());
  return Bubble::Init();
}

void GoldCoinBubble::Die(const Argument& argument) {
  DieSimply(argument);
}

}  // namespace qb
