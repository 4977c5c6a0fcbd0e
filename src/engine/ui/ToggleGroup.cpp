/*
 * Holds handles to the member toggles in joining order and enforces that at most one is on. A
 * toggle reports here when it turns on, and the group switches the others off by writing their
 * state itself. Queries and loops go through toggles(), which leaves out destroyed members, and
 * "first" means earliest joined.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Returns a copy, so listeners that join or leave during a caller's loop do not disturb the
// iteration.
std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> live;
  for (const Handle<Toggle>& t : toggles_)
    if (Toggle* toggle = t.Get()) live.push_back(toggle);
  return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end()) return;
  // Handles of destroyed toggles are dropped here, which keeps the list from growing with dead
  // entries.
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), nullptr), toggles_.end());
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Handle<Toggle>& t) { return !t || t == toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Covers a toggle that turns on before it has joined.
  RegisterToggle(toggle);
  for (Toggle* other : toggles()) {
    if (other == toggle || !other->isOn()) continue;
    // Written directly, not through Set, whose rule about the last toggle on could refuse the
    // change.
    other->isOn_ = false;
    other->ShowGraphic(other->toggleTransition() == Toggle::ToggleTransition::None);
    if (sendCallback) other->onValueChanged().Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

// "Active" means on here; whether the toggle is enabled is not asked.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles())
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allowed = allowSwitchOff_;
  // Toggle::Set refuses to turn the last one off unless this flag is set, so it is raised for the
  // loop and then put back.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) t->Set(false, sendCallback);
  allowSwitchOff_ = allowed;
}

// With A off and B and C on, B stays and C goes off. A group that allows switching off is left as
// it is, even with several on.
void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> all = toggles();
  if (allowSwitchOff_ || all.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    all.front()->SetIsOn(true);
  } else if (on.size() > 1) {
    NotifyToggleOn(on.front());
  }
}

void ToggleGroup::Deserialize(const Fields& fields) { fields.Read("allowSwitchOff", allowSwitchOff_); }

}  // namespace engine
