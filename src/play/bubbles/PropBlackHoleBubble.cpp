/*
 * Pulls the argument's balls into the bomb's centre while the bomb plays its own break. Die starts
 * an action on each ball and doesn't wait for it, so the balls finish and remove themselves
 * independently of the bomb.
 */
#include "play/bubbles/PropBlackHoleBubble.h"

#include "board/seams/GameSortingLayers.h"
#include "scene/CCMarrow.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/composite/VoSpawn.h"
#include "scene/actions/display/VoFadeOut.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoEddyIn.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

bool PropBlackHoleBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "bomb_dead";
  config.marrow.animation = "bomb1_stand";
  // The bomb's own skeleton, in the black hole's purple.
  config.marrow.skin = "blackhole";
  config.dieMarrow.animation = "bomb1_dead";
  return Bubble::Init();
}

void PropBlackHoleBubble::Show(const Argument&) {
  PlayThenLoop(GetConfig().marrow.node.Get(), "bomb1_use", "bomb1_stand");
  PlaySound("sounds/ball_change_bomb");
}

void PropBlackHoleBubble::OnShoot(const Argument& argument) {
  PlaySound("sounds/bomb_launch");
  Bubble::OnShoot(argument);
}

void PropBlackHoleBubble::Die(const Argument& argument) {
  engine::Vec2 centre = worldPosition();
  for (const engine::Handle<CCNode>& node : argument.nodes) {
    // Handles that are empty or hold something other than a Bubble are skipped.
    auto* ball = dynamic_cast<Bubble*>(node.Get());
    if (!ball) continue;
    SetLayer(ball, GameSortingLayers::EffectLayer);
    // The qualified call bypasses SetSortingOrder overrides, some of which add a raise, so
    // swallowed balls of different kinds all get order 1.
    ball->CCNode::SetSortingOrder(1);
    ball->ScoreEffect(kSwallowScore, false);
    // The three moves run together for one second, and removal comes after them in the sequence.
    ball->RunAction(std::make_shared<VoSequence>(
        std::make_shared<VoSpawn>(VoActionList{std::make_shared<VoEddyIn>(kSwallowSeconds, centre, 360.0f),
                                               std::make_shared<VoScaleTo>(kSwallowSeconds, 0.0f),
                                               std::make_shared<VoFadeOut>(kSwallowSeconds)}),
        std::make_shared<VoRemoveSelf>()));
  }
  DieSimply(argument, {}, 3);
}

}  // namespace qb
