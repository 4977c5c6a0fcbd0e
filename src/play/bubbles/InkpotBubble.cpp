/*
 * Breaks an ink pot and, at stage 1 of that break, puts a paint splash on each of the argument's
 * cells. Die wraps the caller's callback in its own, so the caller still hears of each stage,
 * after the splashes are made.
 */
#include "play/bubbles/InkpotBubble.h"

#include "board/seams/GameSortingLayers.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"

namespace qb {

bool InkpotBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "ranseqiu";
  config.marrow.animation = "ranseqiu_stand";
  // The skin is the offset from the first ink pot type: eInkpot gives "0", three types later gives
  // "3".
  config.marrow.skin = std::to_string(ToInt(GetTypeId()) - ToInt(BallType::eInkpot));
  config.dieMarrow.animation = "ranseqiu_boom";
  config.dieMarrow.eventName = "ranse";
  return Bubble::Init();
}

void InkpotBubble::Die(const Argument& argument) {
  Vanish();
  PlaySound("sounds/ranseqiu");
  std::string skin = GetConfig().marrow.skin;
  // The callback runs after Die may have returned, so it holds copies of the argument and skin.
  Argument relay = argument;
  Bubble::Die(Argument().Set(argument.layer).Set([relay, skin](int state) {
    GameLayer* layer = LayerOf(relay);
    if (state == 1 && layer && layer->bubbleLayer()) {
      for (const IntCoord& cell : relay.locations) {
        CCMarrow* splash = CCMarrow::Create("paintcannon");
        if (!splash) break;
        splash->SetSkin(skin);
        layer->bubbleLayer()->AddChild(splash, 0, 1, GameSortingLayers::EffectLayer);
        splash->SetPosition(layer->ConvertToLocalPosition(cell));
        splash->SetAnimation(0, "paintcannon_dye", false);
        splash->AutoRemove();
      }
    }
    relay.CallBack(state);
  }));
  SetLayer(GetConfig().marrow.node.Get(), GameSortingLayers::EffectLayer);
}

}  // namespace qb
