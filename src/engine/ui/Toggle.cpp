/*
 * Keeps an on/off state in step with a group's exclusivity and with the alpha of a graphic.
 * Clicks, submits and SetIsOn end in Set, which asks the group's rule, stores the state, lets the
 * group turn the others off, starts the graphic's change and then tells the listeners. Update
 * carries the fade on from the values ShowGraphic left.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
constexpr float kFadeSeconds = 0.1f;
}  // namespace

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(this);
  group_ = group;
  // A disabled toggle only stores the group; OnEnable comes back through here to join it.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic(true);
}

void Toggle::Set(bool on, bool sendCallback) {
  if (on == isOn_) return;
  ToggleGroup* g = group();
  // With one toggle on, turning it off is refused (1 <= 1); with two on, either may go off.
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled() && !on && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1)
    return;  // the last one on in a group that needs one stays on
  // Stored before the group is told, so listeners of the toggles it turns off already see this one
  // on. Their calls come before this toggle's own.
  isOn_ = on;
  if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, sendCallback);
  ShowGraphic(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::Flip() {
  if (IsActiveAndInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) Flip();
}

void Toggle::OnSubmit(PointerEventData&) { Flip(); }

void Toggle::ShowGraphic(bool instant) {
  Graphic* g = graphic();
  if (!g) return;
  // Starts from the present alpha, so a flip in mid-fade does not jump.
  fadeFrom_ = g->tintColor().a;
  fadeTo_ = isOn_ ? 1.0f : 0.0f;
  // A full elapsed time marks the fade as finished, and Update then leaves the tint alone.
  fadeElapsed_ = instant ? kFadeSeconds : 0;
  if (instant) {
    Color tint = g->tintColor();
    g->SetTintColor({tint.r, tint.g, tint.b, fadeTo_});
  }
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic(true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Passing its own group skips the leaving step and runs only the joining one.
  if (ToggleGroup* g = group()) SetGroup(g);
}

void Toggle::OnDisable() {
  // group_ is kept, so enabling the toggle again can rejoin.
  if (ToggleGroup* g = group()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Update() {
  Selectable::Update();
  Graphic* g = graphic();
  if (!g || fadeElapsed_ >= kFadeSeconds) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  // From alpha 0.4 to 1, 0.05 s gives t = 0.5 and alpha 0.7; a long frame is held at t = 1 and
  // lands on the target.
  float t = Clamp01(fadeElapsed_ / kFadeSeconds);
  Color tint = g->tintColor();
  g->SetTintColor({tint.r, tint.g, tint.b, fadeFrom_ + (fadeTo_ - fadeFrom_) * t});
}

// Values are stored without callbacks or group calls; Awake shows the state and OnEnable joins the
// group. A transition name other than "None" means Fade.
void Toggle::Deserialize(const Fields& fields) {
  Selectable::Deserialize(fields);
  fields.Read("isOn", isOn_);
  if (fields.Has("group")) group_ = fields.ComponentRef<ToggleGroup>("group");
  if (fields.Has("graphic")) graphic_ = fields.ComponentRef<Graphic>("graphic");
  std::string name;
  if (fields.Read("toggleTransition", name)) toggleTransition_ = name == "None" ? ToggleTransition::None : ToggleTransition::Fade;
}

}  // namespace engine
