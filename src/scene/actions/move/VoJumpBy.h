#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Hops along a displacement of the local position: jumps parabolas of the given height above
// the straight line. Stacks like a move "by".
class VoJumpBy : public VoFiniteTimeAction {
 public:
  VoJumpBy(float duration, engine::Vec3 position, float height, uint32_t jumps)
      : VoFiniteTimeAction(duration), jumps_(jumps), height_(height), position_(position) {}

  uint32_t Jumps() const { return jumps_; }
  float Height() const { return height_; }
  // The displacement; for VoJumpTo the end position.
  engine::Vec3 Position() const { return position_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Hops by the negated position, same height and count.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  uint32_t jumps_;
  float height_;
  engine::Vec3 position_;
};

class VoJumpByState : public VoFiniteTimeActionState {
 public:
  VoJumpByState(std::shared_ptr<const VoJumpBy> action, SceneObject target);

  void Update(float t) override;

 protected:
  engine::Vec3 delta_;
  float height_;
  uint32_t jumps_;
  engine::Vec3 startPosition_;  // the anchor of the path
  engine::Vec3 p_;              // the position written last
};

}  // namespace qb
