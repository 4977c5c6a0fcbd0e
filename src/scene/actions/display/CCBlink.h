#pragma once
#include <cstdint>

#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

// Blinks the renderer on the target's own object Times times: each slice of the duration is
// hidden in its first half and shown in its second. The visibility of the start comes back
// when the blink ends.
class CCBlink : public VoFiniteTimeAction {
 public:
  CCBlink(float duration, uint32_t numOfBlinks) : VoFiniteTimeAction(duration), times_(numOfBlinks) {}

  uint32_t Times() const { return times_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  uint32_t times_;
};

class CCBlinkState : public VoFiniteTimeActionState {
 public:
  CCBlinkState(std::shared_ptr<const CCBlink> action, SceneObject target);

  // With no blink at all (Times 0) the object stays hidden until the end.
  void Update(float t) override;
  // Puts back the visibility of the start, then drops the target.
  void Stop() override;

  uint32_t Times() const { return times_; }
  bool OriginalState() const { return originalState_; }

 private:
  uint32_t times_;
  bool originalState_;
};

}  // namespace qb
