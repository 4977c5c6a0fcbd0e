#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A big mouth facing one of the six directions that eats the balls it turns to; a sign shows
// which way a turning one turns.
class ChompyBubble : public Bubble {
 public:
  static constexpr float kTurnSeconds = 0.1f;

  bool Init() override;
  void Stand() override;
  void Active(const Argument& argument) override;
  using Bubble::Active;
  // Turns to the argument's type; a turn between facing left and facing right flips at once.
  // The callback gets 0 after 0.1 s either way.
  void Spin(const Argument& argument) override;
  using Bubble::Spin;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  int32_t GetBallRotation() const override { return -60 * Direction(); }
  // Facing right, the mouth is drawn upside down so that it stays upright.
  void UpdateFlip();

 private:
  int32_t Direction() const { return (ToInt(GetTypeId()) - 128) / 3; }
  void Face();
};

}  // namespace qb
