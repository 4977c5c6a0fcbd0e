/*
 * Draws a gear from three sprites, a base, the gear picture and a picture of its reach, and turns
 * the base by 60 degrees on each Spin. Init has to come first: Spin and Fall do nothing while the
 * node they work on is absent.
 */
#include "play/bubbles/GearBubble.h"

#include "board/seams/GameSortingLayers.h"
#include "scene/CCSprite.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoHide.h"
#include "scene/actions/transform/VoRotateBy.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
constexpr float kStep = 60;
}

bool GearBubble::Init() {
  Config& config = GetConfig();
  bool small = GetTypeId() == BallType::eGear11 || GetTypeId() == BallType::eGear12;
  config.backgroundSprite.name = "gear_di";
  config.sprite = Config::Sprite(10);
  config.sprite.name = TurnsBack() ? "gear_ni" : "gear_shun";
  config.foregroundSprite.name = small ? "fanwei_3" : "fanwei_5";
  Bubble::Init();
  // The node is looked up only after Bubble::Init has run. With cascading off, the reach keeps its
  // own layer when the gear's layer is set.
  if (CCSprite* reach = config.foregroundSprite.node.Get()) {
    SetLayer(reach, GameSortingLayers::AboveBubbleLayer);
    reach->SetCascadeSortingLayerEnabled(false);
  }
  return true;
}

void GearBubble::Spin(const Argument&) {
  CCSprite* wheel = GetConfig().backgroundSprite.node.Get();
  if (!wheel) return;
  // The turn is counted clockwise, against the node's z angle, so that turn after turn adds up.
  float a = TurnsBack() ? -kStep : kStep;
  // The end angle is worked out before the tween and set outright after it, so tween error can't
  // build up. With the wheel at -360 and a forward step, t is 60 + 360 = 420, brought down to 60,
  // and the wheel ends at -60.
  float t = a - static_cast<float>(static_cast<int32_t>(wheel->GetRotation()));
  if (t > 360) t -= 360;
  if (t < -360) t += 360;
  engine::Handle<CCSprite> target(wheel);
  wheel->StopAllAction();
  wheel->RunAction(std::make_shared<VoSequence>(std::make_shared<VoRotateBy>(kTurnSeconds, 0.0f, 0.0f, -a),
                                                std::make_shared<PelCallFunc>([target, t] {
                                                  if (CCSprite* node = target.Get()) node->SetRotation(-t);
                                                })));
  PlaySound("sounds/gear");
}

void GearBubble::Fall() {
  CCSprite* reach = GetConfig().foregroundSprite.node.Get();
  if (!reach) return;
  reach->RunAction(std::make_shared<VoSequence>(std::make_shared<VoScaleTo>(kShrinkSeconds, 0.0f), std::make_shared<VoHide>()));
}

}  // namespace qb
