/*
 * Holds handles to the registered boxes and makes a newly checked one exclusive by calling Set on
 * the rest. Queries and bulk changes go through Boxes, which skips handles whose box is gone.
 */
#include "corelib/widgets/UI_CheckBoxGroup.h"

#include <algorithm>

#include "corelib/widgets/UI_CheckBox.h"
#include "engine/core/Prefab.h"

namespace qb {

// The result is a separate list, so a box that registers or unregisters during an event does not
// disturb a caller's loop.
std::vector<UI_CheckBox*> UI_CheckBoxGroup::Boxes() const {
  std::vector<UI_CheckBox*> boxes;
  for (const auto& handle : m_CheckBoxes)
    if (UI_CheckBox* box = handle.Get()) boxes.push_back(box);
  return boxes;
}

bool UI_CheckBoxGroup::IsCheckBoxRegisted(const UI_CheckBox* cb) const {
  return std::any_of(m_CheckBoxes.begin(), m_CheckBoxes.end(), [cb](const auto& h) { return h.Get() == cb; });
}

void UI_CheckBoxGroup::RegisterToggle(UI_CheckBox* cb) {
  if (cb && !IsCheckBoxRegisted(cb)) m_CheckBoxes.emplace_back(cb);
}

void UI_CheckBoxGroup::UnregisterToggle(UI_CheckBox* cb) {
  // Handles of destroyed boxes are swept out along with cb.
  std::erase_if(m_CheckBoxes, [cb](const auto& h) { return h.Get() == cb || !h; });
}

void UI_CheckBoxGroup::NotifyToggleOn(UI_CheckBox* cb) {
  RegisterToggle(cb);
  for (UI_CheckBox* box : Boxes())
    if (box != cb) box->Set(false, true, true);
}

bool UI_CheckBoxGroup::AnyTogglesOn() const {
  std::vector<UI_CheckBox*> boxes = Boxes();
  return std::any_of(boxes.begin(), boxes.end(), [](const UI_CheckBox* b) { return b->isChecked(); });
}

std::vector<UI_CheckBox*> UI_CheckBoxGroup::ActiveToggles() const {
  std::vector<UI_CheckBox*> on;
  for (UI_CheckBox* box : Boxes())
    if (box->isChecked()) on.push_back(box);
  return on;
}

void UI_CheckBoxGroup::SetAllTogglesOff() {
  bool previous = m_AllowSwitchOff;
  // While this is true, a box checked by an event handler during the loop does not uncheck the
  // others. The earlier setting is put back afterwards.
  m_AllowSwitchOff = true;
  for (UI_CheckBox* box : Boxes()) box->Set(false, true, true);
  m_AllowSwitchOff = previous;
}

void UI_CheckBoxGroup::Deserialize(const engine::Fields& fields) { fields.Read("allowSwitchOff", m_AllowSwitchOff); }

}  // namespace qb
