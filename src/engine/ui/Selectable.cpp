/*
 * Turns pointer events and interaction flags into one of four visual states and shows that state
 * on a target graphic. Pointer handlers record only whether the left button is held and whether
 * the pointer is inside. RefreshState derives the state from those flags and IsInteractable, and
 * hands changes to DoStateTransition. That call sets a sprite override or starts a tint fade,
 * which Update then advances frame by frame. Update also derives the state anew, so a change in a
 * canvas group shows up without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/io/JsonMath.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Gives nullptr when the field is absent, which later means no override sprite for that state.
std::shared_ptr<Sprite> SpriteField(const Fields& state, const char* key, const std::string& atlas) {
  std::string name;
  return state.Read(key, name) ? SpriteAtlas::Find(atlas, name) : nullptr;
}
}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshState(false);
}

// Walks from this object to the root. Within the walk, a group's own interactable flag is tested
// before ignoreParentGroups, so a group that ignores its parents can still switch off what lies
// below it. Disabled groups have no say, and with no group at all the own flag decides.
bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      if (group->ignoreParentGroups()) return true;
    }
  }
  return true;
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  RefreshState(true);
}

void Selectable::SetSpriteState(SpriteState state) {
  spriteState_ = std::move(state);
  RefreshState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  RefreshState(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

void Selectable::Select() {
  if (EventSystem* system = EventSystem::current()) system->SetSelectedGameObject(gameObject());
}

// The order of the tests sets the priority: disabled beats pressed, pressed beats highlighted. A
// button held while the pointer is outside gives Normal. Being selected plays no part here.
Selectable::SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// With instant set, the look is applied again even if the state is the same; the setters rely on
// this, since new colours or sprites must show although the state did not change. While inactive
// nothing is applied, and OnEnable catches up.
void Selectable::RefreshState(bool instant) {
  if (!isActiveAndEnabled()) return;
  SelectionState state = ComputeState();
  if (state == state_ && !instant) return;
  state_ = state;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* graphic = targetGraphic();
  if (transition_ == Transition::ColorTint && graphic) {
    // Indexed by the numeric value of SelectionState, so the order must match the enum: Normal,
    // Highlighted, Pressed, Disabled. The sprite array below follows the same order.
    const Color tints[] = {colors_.normalColor, colors_.highlightedColor, colors_.pressedColor, colors_.disabledColor};
    StartTint(tints[static_cast<int>(state)] * colors_.colorMultiplier, instant);
  } else if (graphic) {
    // Clears a tint left behind when the transition was switched away from ColorTint.
    StartTint(Color::White(), true);
  }
  if (Image* img = image()) {
    std::shared_ptr<Sprite> sprites[] = {nullptr, spriteState_.highlightedSprite, spriteState_.pressedSprite,
                                         spriteState_.disabledSprite};
    // A null override is set for Normal and for the other transitions, which also removes the
    // sprite of an earlier state.
    img->SetOverrideSprite(transition_ == Transition::SpriteSwap ? sprites[static_cast<int>(state)] : nullptr);
  }
}

// Fades from the tint shown right now, so a fade interrupted halfway turns to its new target
// without a jump. Callers must have checked that the target graphic exists.
void Selectable::StartTint(Color target, bool instant) {
  Graphic* graphic = targetGraphic();
  tintFrom_ = graphic->tintColor();
  tintTo_ = target;
  tintElapsed_ = 0;
  tintDuration_ = instant ? 0 : colors_.fadeDuration;
  // With no duration Update never steps the fade, so the target has to be set here.
  if (tintDuration_ <= 0) graphic->SetTintColor(target);
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  state_ = ComputeState();
  DoStateTransition(state_, true);
}

// Forgets the pointer, so that enabling the object again does not bring back a stale pressed or
// highlighted look, and takes tint, override sprite and running fade off the graphic.
void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  if (Graphic* graphic = targetGraphic()) graphic->SetTintColor(Color::White());
  if (Image* img = image()) img->SetOverrideSprite(nullptr);
  tintDuration_ = 0;
}

void Selectable::Update() {
  RefreshState(false);
  if (tintDuration_ <= 0) return;
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  tintElapsed_ += Time::unscaledDeltaTime();
  // With a duration of 0.1 and 0.025 seconds elapsed, t is 0.25. The clamp keeps a long frame from
  // overshooting the target colour.
  float t = Clamp01(tintElapsed_ / tintDuration_);
  graphic->SetTintColor(Color::Lerp(tintFrom_, tintTo_, t));
  if (t >= 1) tintDuration_ = 0;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when not interactable, so a widget enabled during the press shows Pressed
  // straight away.
  pointerDown_ = true;
  RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState(false);
}

// Leaves pointerDown_ set: moving back in with the button still held shows Pressed again.
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState(false);
}

void Selectable::OnSelect(PointerEventData&) { selected_ = true; }
void Selectable::OnDeselect(PointerEventData&) { selected_ = false; }

// Writes the members directly without refreshing the look; OnEnable applies them. An unknown
// transition name counts as ColorTint.
void Selectable::Deserialize(const Fields& fields) {
  fields.Read("interactable", interactable_);
  std::string name;
  if (fields.Read("transition", name))
    transition_ = name == "None" ? Transition::None : name == "SpriteSwap" ? Transition::SpriteSwap : Transition::ColorTint;
  if (fields.Has("targetGraphic")) targetGraphic_ = fields.ComponentRef<Graphic>("targetGraphic");
  if (fields.Has("colors")) {
    Fields block(fields.Json().at("colors"), nullptr);
    block.Read("normalColor", colors_.normalColor);
    block.Read("highlightedColor", colors_.highlightedColor);
    block.Read("pressedColor", colors_.pressedColor);
    block.Read("disabledColor", colors_.disabledColor);
    block.Read("colorMultiplier", colors_.colorMultiplier);
    block.Read("fadeDuration", colors_.fadeDuration);
  }
  if (fields.Has("spriteState")) {
    Fields state(fields.Json().at("spriteState"), nullptr);
    std::string atlas = "Atlas/bubbles";
    // Read before the sprites, since each of them is looked up in this atlas. The whole sprite
    // state is replaced, so sprites not named become null.
    state.Read("atlas", atlas);
    spriteState_ = {SpriteField(state, "highlightedSprite", atlas), SpriteField(state, "pressedSprite", atlas),
                    SpriteField(state, "disabledSprite", atlas)};
  }
}

}  // namespace engine
