#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qb {

class UI_CheckBox;

// The live, enabled check boxes of one group: unless switching off is allowed, checking one box
// unchecks the others.
class UI_CheckBoxGroup : public engine::Component {
 public:
  bool allowSwitchOff() const { return m_AllowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

  void RegisterToggle(UI_CheckBox* cb);
  void UnregisterToggle(UI_CheckBox* cb);
  // Registers cb when it is not yet, then unchecks every other box (each checked one raises
  // its event with false).
  void NotifyToggleOn(UI_CheckBox* cb);
  bool ValidateToggleIsInGroup(const UI_CheckBox* cb) const { return cb && IsCheckBoxRegisted(cb); }
  bool IsCheckBoxRegisted(const UI_CheckBox* cb) const;
  bool AnyTogglesOn() const;
  std::vector<UI_CheckBox*> ActiveToggles() const;
  // Unchecks every box, allowing switching off meanwhile.
  void SetAllTogglesOff();

  // Fields: "allowSwitchOff".
  void Deserialize(const engine::Fields& fields) override;

 private:
  // The live boxes, in registration order.
  std::vector<UI_CheckBox*> Boxes() const;

  bool m_AllowSwitchOff = false;
  std::vector<engine::Handle<UI_CheckBox>> m_CheckBoxes;
};

}  // namespace qb
