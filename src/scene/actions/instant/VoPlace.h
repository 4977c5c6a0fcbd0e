#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Puts an object at a local (or, with isWorld, world) position when the action is run, or when
// a sequence reaches it.
class VoPlace : public CustomActionInstant {
 public:
  explicit VoPlace(engine::Vec3 pos, bool isWorld = false) : isWorld_(isWorld), position_(pos) {}
  VoPlace(int32_t posX, int32_t posY, int32_t posZ)
      : VoPlace(engine::Vec3{static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(posZ)}) {}

  bool IsWorld() const { return isWorld_; }
  engine::Vec3 Position() const { return position_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  bool isWorld_;
  engine::Vec3 position_;
};

class VoPlaceState : public CustomActionInstantState {
 public:
  VoPlaceState(std::shared_ptr<const VoPlace> action, SceneObject target);
};

}  // namespace qb
