#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A mirror that shows the colour of the ball in the launcher: its glass covers a colour ball
// of that colour (none while it is empty).
class MirrorBubble : public Bubble {
 public:
  static constexpr BallType kEmpty = BallType::eMirror;

  bool Init() override;
  void Die(const Argument& argument) override;
  using Bubble::Die;
  void Dye(int32_t color) override;
  using Bubble::Dye;
  BallType GetBallColor() const override { return static_cast<BallType>(ToInt(GetTypeId()) - ToInt(kEmpty)); }
  // The inner ball takes the colour, made first when there is none.
  void ChangeBubble(int32_t color);
  Bubble* Inner() const { return bu.Get(); }

 private:
  engine::Handle<Bubble> bu;
};

}  // namespace qb
