/*
 * Assembles the basic pieces of the overlay screens: a canvas, then panels, backdrops and labels
 * parented under it. Each helper creates a new object, sets its look and rectangle, and returns
 * the component so that callers can nest further pieces in it.
 */
#include "engine/sdk/StandInUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Above every canvas the game makes.
constexpr int kStandInSortingOrder = 32000;
}  // namespace

Canvas* StandInUi::MakeCanvas(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingOrder(kStandInSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  // Halfway between matching width and matching height, so neither alone decides the scale.
  scaler->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

Image* StandInUi::MakePanel(const std::string& name, Transform* parent, Color color, Vec2 anchor, Vec2 offset, Vec2 size) {
  auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
  image->SetColor(color);
  RectTransform* rect = image->rectTransform();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  // The anchor doubles as the pivot, which keeps edge panels inside their parent: with {0.5, 1}
  // and size 600 x 12, the strip's top edge lies on the parent's top edge and it hangs down from
  // there.
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return image;
}

Image* StandInUi::MakeBackdrop(const std::string& name, Transform* parent, Color color) {
  auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
  image->SetColor(color);
  RectTransform* rect = image->rectTransform();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // With the anchors on opposite corners, the size is a difference from the parent's, so zero
  // means an exact fit at any resolution.
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return image;
}

Text* StandInUi::MakeLabel(const std::string& name, Transform* parent, std::string text, int fontSize, Color color,
                           Vec2 offset, Vec2 size) {
  auto* label = GameObject::Create(name, parent)->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlignment(TextAnchor::MiddleCenter);
  // Otherwise the text would be hit before the button panel beneath it, and the button would not
  // see itself as topmost.
  label->SetRaycastTarget(false);
  label->rectTransform()->SetSizeDelta(size);
  label->rectTransform()->SetAnchoredPosition(offset);
  return label;
}

}  // namespace engine
