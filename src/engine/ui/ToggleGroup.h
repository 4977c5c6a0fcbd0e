#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Unless allowSwitchOff is
// set, one toggle stays on (the last one on cannot be turned off, and a group left with none on
// turns its first toggle on when it starts). Toggles join while they are enabled.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  // Adding a toggle twice, or removing one that is not in, changes nothing.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off (their listeners run when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off not allowed and none on: the first toggle on.
  void EnsureValidState();
  // The live toggles, in the order they joined.
  std::vector<Toggle*> toggles() const;

  // Fields: "allowSwitchOff".
  void Deserialize(const Fields& fields) override;

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
