/*
 * Sets up the coin's idle and burst art, with "boom" as the death event, and lifts the dying coin
 * above its neighbours.
 */
#include "play/bubbles/BigGoldCoinBubble.h"

#include "board/seams/GameSortingLayers.h"

namespace qb {

bool BigGoldCoinBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bigcoin";
  config.marrow.animation = "bigcoin_stand";
  config.dieMarrow.animation = "bigcoin_dead";
  config.dieMarrow.eventName = "boom";
  return Bubble::Init();
}

void BigGoldCoinBubble::Die(const Argument& argument) {
  DieSimply(argument);
  PlaySound("sounds/bigcoin_dead");
  SetLayer(this, GameSortingLayers::EffectLayer);
  // The qualified call goes straight to the node's version, past any override.
  CCNode::SetSortingOrder(GetSortingOrder() + kBurstOrderRaise);
}

}  // namespace qb
