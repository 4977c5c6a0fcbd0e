#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

namespace qb {

// Shows its own object exactly while the toggle's state differs from mSaveCheck_ (by default:
// while the toggle is off).
class UI_ToggleExtend : public engine::Component {
 public:
  void ToggleValueChanged(bool on);
  engine::Toggle* toggle() const { return mToggle_.Get(); }
  // Follows a new toggle.
  void SetToggle(engine::Toggle* toggle);
  bool mSaveCheck_ = true;

  // Fields: "mToggle_" (a path), "mSaveCheck_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  engine::Handle<engine::Toggle> mToggle_;
  uint64_t subscription_ = 0;
};

}  // namespace qb
