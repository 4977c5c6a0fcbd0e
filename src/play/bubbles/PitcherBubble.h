#pragma once
#include <string>

#include "play/piece/Bubble.h"

namespace qb {

// A pitcher that opens and throws balls of its colour (pairs of closed and open types for no
// colour and each of the six).
class PitcherBubble : public Bubble {
 public:
  bool Init() override;
  void Show(const Argument& argument) override;
  using Bubble::Show;
  // Throws a ball: the callback gets 1 when it leaves the pitcher (the pitcher takes the
  // argument's type then, unless that is 0) and 0 when the throw is over.
  void Active(const Argument& argument) override;
  using Bubble::Active;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  BallType GetBallColor() const override { return static_cast<BallType>((ToInt(GetTypeId()) - 146) / 2); }

 private:
  // Types come in pairs, closed then open.
  bool IsOpen() const { return (ToInt(GetTypeId()) - 146) % 2 == 1; }
  // The skin with the ball of its colour in the colour-blind look, or none for the pitcher
  // without a colour.
  std::string ColourSkin() const;
};

}  // namespace qb
