/*
 * Passes the HUD's requests on to the play layer, its boosters and its tip queue. The layer is
 * held by a handle that is looked up on every call, so a request made after the layer is gone does
 * nothing, or answers false where the caller expects a yes or no.
 */
#include "play/hud/LayerHudLevel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"

namespace qb {

void LayerHudLevel::SetLayer(GameLayer* layer) { layer_ = layer; }

void LayerHudLevel::UsePropBubble(BallType ballType, std::function<void(bool)> callback) {
  // The callback is moved only in the branch that has a layer, so the other branch can still call
  // it.
  if (GameLayer* layer = layer_.Get())
    layer->GetBoosters().UsePropBubble(ballType, std::move(callback));
  else if (callback)
    callback(false);
}

void LayerHudLevel::UseAddThreeBall(std::function<void(bool)> callback) {
  if (GameLayer* layer = layer_.Get())
    layer->GetBoosters().UseAddThreeBall(std::move(callback));
  else if (callback)
    callback(false);
}

void LayerHudLevel::SetSpecBall(BallType ballType, std::function<void()> began, std::function<void()> ended) {
  if (GameLayer* layer = layer_.Get()) layer->GetBoosters().SetSpecBall(ballType, std::move(began), std::move(ended));
}

void LayerHudLevel::RecoverSpecBall() {
  if (GameLayer* layer = layer_.Get()) layer->GetBoosters().RecoverSpecBall();
}

void LayerHudLevel::SetCombo(int32_t combo) {
  if (GameLayer* layer = layer_.Get()) layer->SetCombo(combo);
}

void LayerHudLevel::RunTipsEffect(HudTipsEffect effect) {
  GameLayer* layer = layer_.Get();
  if (!layer) return;
  engine::Handle<CCNode> node = layer;
  engine::Handle<engine::GameObject> mark;
  // Exactly one anchor is set: a parent with a CCNode becomes the node, a parent without one
  // leaves the node null and is passed as a plain object, and no parent keeps the layer itself.
  if (effect.parent) {
    auto* parentNode = effect.parent->gameObject()->GetComponent<CCNode>();
    node = parentNode;
    if (!parentNode) mark = effect.parent->gameObject();
  }
  std::function<void(CCMarrow*)> shown;
  // The layer reports the tip as a CCMarrow while the HUD expects its object, so the callback is
  // wrapped; a null tip is handed on as a null object.
  if (effect.onShown) shown = [onShown = std::move(effect.onShown)](CCMarrow* tip) { onShown(tip ? tip->gameObject() : nullptr); };
  GameLayer::EffectData data(node, std::move(effect.marrowName), std::move(effect.aniName), std::move(effect.endAniName), effect.offset,
                             std::move(effect.objectName), effect.zOrder, std::move(effect.sortingLayer), std::move(shown));
  data.parentObject = mark;
  layer->RunTipsEffect(std::move(data));
}

void LayerHudLevel::Swap() {
  if (GameLayer* layer = layer_.Get()) layer->Swap();
}

}  // namespace qb
