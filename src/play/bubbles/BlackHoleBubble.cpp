/*
 * Draws a black hole that plays an attack for each shot it takes in. Init names the idle and
 * attack art, and Start turns the plain sprite when there is no idle marrow. Active creates the
 * attack in the shine slot, clears that slot when the animation completes, and adds a coloured
 * burst chosen by BurstColor.
 */
#include "play/bubbles/BlackHoleBubble.h"

#include <fmt/format.h>

#include "board/seams/GameSortingLayers.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/transform/VoRotateBy.h"

namespace qb {

namespace {
// The colour of the burst for a swallowed shot; 0 for none.
int32_t BurstColor(BallType shot) {
  int32_t type = ToInt(shot);
  // Types 1 to 6 are their own colour number; the props below borrow one of these.
  if (type >= 1 && type <= 6) return type;
  switch (shot) {
    case BallType::ePropBomb:
    case BallType::ePropFreeBomb:
    case BallType::ePropBlackHole:
      return 1;
    case BallType::ePropFlame:
    case BallType::ePropFreeFlame:
      return 4;
    case BallType::ePropLightning:
      return 2;
    case BallType::ePropBigBomb:
      return 6;
    default:
      return 0;
  }
}
}  // namespace

bool BlackHoleBubble::Init() {
  Config& config = GetConfig();
  config.sprite.name = "blackhole";
  config.marrow.name = "ball_effect";
  config.marrow.animation = "blackhole_stand";
  config.shineMarrow.name = "ball_effect";
  config.shineMarrow.animation = "blackhole_attack";
  return Bubble::Init();
}

void BlackHoleBubble::Start() {
  Bubble::Start();
  // An idle marrow moves by itself, so only the sprite gets the endless turn, a full circle every
  // 5 seconds.
  if (GetConfig().marrow.node.Get()) return;
  if (CCSprite* sprite = GetConfig().sprite.node.Get())
    sprite->RunAction(std::make_shared<VoRepeatForever>(std::make_shared<VoRotateBy>(kTurnSeconds, 0.0f, 0.0f, -360.0f)));
}

void BlackHoleBubble::Active(const Argument& argument) {
  PlaySound("sounds/blackhole");
  Config::Marrow& attack = GetConfig().shineMarrow;
  if (CCMarrow* node = CreateMarrow(attack)) {
    SetLayer(node, GameSortingLayers::EffectLayer);
    node->SetSortingOrder(0);
    // The hole may be gone before the attack ends, so the listener holds a handle and checks it.
    engine::Handle<BlackHoleBubble> self(this);
    OnComplete(node->GetCurrent(0), [self] {
      BlackHoleBubble* hole = self.Get();
      if (!hole) return;
      Config::Marrow& slot = hole->GetConfig().shineMarrow;
      if (CCMarrow* live = slot.node.Get()) live->RemoveFromParent();
      slot.node = nullptr;
    });
  }
  if (argument.ballType == BallType::eNull) return;
  // A flame prop gives 4 and plays "blackhole_4"; a result of 0 plays no burst.
  if (int32_t n = BurstColor(argument.ballType)) PlayParticle(fmt::format("blackhole_{}", n));
}

}  // namespace qb
