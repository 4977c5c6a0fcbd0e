#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A dye box that takes the colour of the ball in the launcher and paints that colour when it
// bursts (uncoloured while the launcher holds no colour ball).
class SingleColorBoxBubble : public Bubble {
 public:
  static constexpr BallType kUncoloured = BallType::eSingleColorBox;

  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  // 0 to 6: the launcher's colour, 0 for none.
  void Dye(int32_t color) override;
  using Bubble::Dye;
  BallType GetBallColor() const override { return static_cast<BallType>(ToInt(GetTypeId()) - ToInt(kUncoloured)); }

 private:
  bool HasChangeArt() const { return GetConfig().marrow.name == "change_color" && GetConfig().marrow.node.Get(); }
  bool HasEffectArt() const { return GetConfig().marrow.name == "ball_effect" && GetConfig().marrow.node.Get(); }
};

}  // namespace qb
