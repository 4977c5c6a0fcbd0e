#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A bow facing one of four directions (turning clockwise, anticlockwise or not at all); when it
// breaks its arrow flies off along its line.
class ArcheryBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kArrowSeconds = 0.5f;
  static constexpr float kArrowReach = 10;

  bool Init() override;
  // Turns the short way to the argument's type in 0.5 s (the last anticlockwise step goes on
  // past a full turn).
  void Spin(const Argument& argument) override;
  using Bubble::Spin;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  BallType GetUniqueTypeId() const override { return BallType::eArcheryLeftClockwise; }
  float GetRotationByLevel() const { return static_cast<float>(90 - 60 * ((ToInt(GetTypeId()) - 96) % 4)); }

 private:
  // Clockwise 0, anticlockwise 1, non-spinning 2.
  int32_t Group() const { return (ToInt(GetTypeId()) - 96) / 4; }
};

}  // namespace qb
