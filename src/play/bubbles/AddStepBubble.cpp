/*
 * Shows a plus or minus ball whose broken sign travels to the shot counter. The type alone decides
 * the sign, and UpdateSpin turns it into animation names before the base Init uses them. Die
 * launches the flight and Arrive ends it, reporting through the argument's callback.
 */
#include "play/bubbles/AddStepBubble.h"

#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveTo.h"

namespace qb {

bool AddStepBubble::Init() {
  GetConfig().marrow.name = "zhengfuqiu";
  UpdateSpin();
  return Bubble::Init();
}

void AddStepBubble::UpdateSpin() {
  GetConfig().marrow.animation = IsPlus() ? "stand_zheng" : "stand_fu";
  GetConfig().dieMarrow.animation = IsPlus() ? "show_zheng" : "show_fu";
}

void AddStepBubble::Trans(const Argument& argument) {
  SetTypeId(argument.ballType);
  UpdateSpin();
  // The flip animation is named after the sign being left: turning to plus plays "trans_fu", then
  // loops "stand_zheng".
  PlayThenLoop(GetConfig().marrow.node.Get(), IsPlus() ? "trans_fu" : "trans_zheng", GetConfig().marrow.animation);
}

void AddStepBubble::Die(const Argument& argument) {
  Vanish();
  // The base gets an empty argument, so the real callback is left to Arrive.
  Bubble::Die(Argument());
  SetLocalZOrder(GetLocalZOrder() + 2);
  GameLayer* layer = LayerOf(argument);
  CCParticle* sign = layer ? PlayParticle(IsPlus() ? "show_zheng_1" : "show_fu_1", layer, kFlightZOrder) : nullptr;
  // Without a layer or a particle there is no flight, but the callback must still come, so arrival
  // happens at once.
  if (!sign) return Arrive(argument, IsPlus());
  SetLayer(sign, "Common");
  sign->SetSortingOrder(1);
  // The flight ends after this call returns, so it carries copies of the argument and the sign.
  Argument kept = argument;
  bool plus = IsPlus();
  engine::Vec2 to = CounterPosition(layer);
  sign->RunAction(std::make_shared<VoSequence>(
      VoActionList{std::make_shared<VoMoveTo>(kFlySeconds, to.x, to.y), std::make_shared<PelCallFunc>([kept, plus] { Arrive(kept, plus); }),
                   std::make_shared<VoRemoveSelf>()}));
}

engine::Vec2 AddStepBubble::CounterPosition(const GameLayer* layer) {
  IGameHud* hud = layer ? layer->GameHud() : nullptr;
  return hud ? hud->GetBallNumPosition() : counterPosition;
}

void AddStepBubble::Arrive(const Argument& argument, bool plus) {
  GameLayer* layer = LayerOf(argument);
  if (CCMarrow* arrival = layer ? CCMarrow::Create("zhengfuqiu") : nullptr) {
    layer->AddChild(arrival, kFlightZOrder);
    engine::Vec2 to = CounterPosition(layer);
    // Several signs arriving together stay apart: index 2 stands 2 * 0.5 = 1 unit above the
    // counter.
    arrival->SetWorldPosition({to.x, to.y + kStackStep * static_cast<float>(argument.index)});
    arrival->SetAnimation(0, plus ? "show_zheng_1" : "show_fu_1", false);
    arrival->AutoRemove();
  }
  argument.CallBack(0);
}

}  // namespace qb
