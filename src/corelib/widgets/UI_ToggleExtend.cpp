/*
 * Holds at most one subscription to the toggle's value event and turns each value into the active
 * state of its own object. Start and SetToggle also apply the current value, so the object is
 * right before any event arrives.
 */
#include "corelib/widgets/UI_ToggleExtend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Toggle.h"

namespace qb {

void UI_ToggleExtend::Awake() { Subscribe(); }

void UI_ToggleExtend::Start() {
  if (engine::Toggle* t = toggle()) ToggleValueChanged(t->isOn());
}

void UI_ToggleExtend::OnDestroy() { Unsubscribe(); }

void UI_ToggleExtend::SetToggle(engine::Toggle* toggle) {
  // Has to come before mToggle_ changes, because Unsubscribe removes the listener from the toggle
  // that mToggle_ names at that moment.
  Unsubscribe();
  mToggle_ = toggle;
  Subscribe();
  if (toggle) ToggleValueChanged(toggle->isOn());
}

void UI_ToggleExtend::ToggleValueChanged(bool on) { gameObject()->SetActive(on != mSaveCheck_); }

void UI_ToggleExtend::Subscribe() {
  // A subscription_ of 0 means none, so a repeated call does not add a second listener.
  if (engine::Toggle* t = toggle(); t && !subscription_)
    subscription_ = t->onValueChanged().Add([this](bool on) { ToggleValueChanged(on); });
}

void UI_ToggleExtend::Unsubscribe() {
  if (engine::Toggle* t = toggle(); t && subscription_) t->onValueChanged().Remove(subscription_);
  subscription_ = 0;
}

void UI_ToggleExtend::Deserialize(const engine::Fields& fields) {
  fields.Read("mSaveCheck_", mSaveCheck_);
  if (fields.Has("mToggle_")) mToggle_ = fields.ComponentRef<engine::Toggle>("mToggle_");
}

}  // namespace qb
