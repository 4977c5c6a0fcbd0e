#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A tornado that whirls the balls around it.
class TornadoBubble : public Bubble {
 public:
  bool Init() override;
  // Whirls up above the board, then stands again among the balls.
  void Show(const Argument& argument) override;
  using Bubble::Show;
  void Die(const Argument& argument) override;
  using Bubble::Die;
};

}  // namespace qb
