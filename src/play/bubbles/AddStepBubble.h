#pragma once
#include "engine/core/Math.h"
#include "play/piece/Bubble.h"

namespace qb {

class GameLayer;

// A ball that gives a shot (plus) or takes one (minus); broken, its sign flies to the shot
// counter.
class AddStepBubble : public Bubble {
 public:
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kStackStep = 0.5f;
  static constexpr int32_t kFlightZOrder = 1000;

  // Where the shot counter stands in the world on a play layer without a HUD; with one, the
  // HUD's shots-left number.
  static inline engine::Vec2 counterPosition{};

  bool Init() override;
  void UpdateSpin() override;
  // The sign flips to the argument's type.
  void Trans(const Argument& argument) override;
  using Bubble::Trans;
  // The sign flies to the counter, arriving stacked by the argument's index; the callback gets
  // 0 on arrival.
  void Die(const Argument& argument) override;
  using Bubble::Die;

 private:
  bool IsPlus() const { return GetTypeId() == BallType::eAddStepAdd; }
  // The arrival at the counter, stacked by the argument's index.
  static void Arrive(const Argument& argument, bool plus);
  static engine::Vec2 CounterPosition(const GameLayer* layer);
};

}  // namespace qb
