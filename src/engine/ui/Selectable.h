#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

// The tints of a selectable's states (ColorTint), multiplied by colorMultiplier and faded in
// over fadeDuration seconds of real time.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

// The sprites a selectable's image shows in its states (SpriteSwap); none keeps the image's own.
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;
};

// Base of the widgets the pointer works: a state (normal, highlighted while the pointer is over
// it, pressed while held down on it, disabled when not interactable) shown on a target graphic by
// a colour tint or a sprite swap. A selectable is interactable when its own flag is on and no
// canvas group above it (up to one that ignores its parents) switches interaction off.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(SpriteState state);
  // The graphic that shows the state: the graphic on the same object unless one is set.
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image, else nullptr.
  Image* image() const;

  SelectionState currentSelectionState() const { return state_; }
  bool IsPressed() const { return IsActiveAndInteractable() && pointerDown_ && pointerInside_; }
  bool IsHighlighted() const { return IsActiveAndInteractable() && pointerInside_; }
  // Makes this object the event system's selected one.
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;

  // Fields: "interactable", "transition" ("None", "ColorTint", "SpriteSwap"), "targetGraphic"
  // (a path from the template root), "colors" { "normalColor", "highlightedColor",
  // "pressedColor", "disabledColor", "colorMultiplier", "fadeDuration" }, "spriteState"
  // { "highlightedSprite", "pressedSprite", "disabledSprite", "atlas" }.
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Keeps the shown state current (canvas groups change interaction without telling) and steps
  // the tint's fade.
  void Update() override;

  bool IsActiveAndInteractable() const { return isActiveAndEnabled() && IsInteractable(); }
  bool isSelected() const { return selected_; }
  // Shows a state: instant skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  SelectionState ComputeState() const;
  void RefreshState(bool instant);
  void StartTint(Color target, bool instant);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Handle<Graphic> targetGraphic_;
  SelectionState state_ = SelectionState::Normal;
  bool pointerDown_ = false, pointerInside_ = false, selected_ = false;
  // The tint's fade: from, to, seconds done of fadeDuration.
  Color tintFrom_, tintTo_;
  float tintElapsed_ = 0, tintDuration_ = 0;
};

}  // namespace engine
