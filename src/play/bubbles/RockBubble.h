#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A ball turned into stone.
class RockBubble : public Bubble {
 public:
  bool Init() override;
  // The turn into stone plays once.
  void Show(const Argument& argument) override;
  using Bubble::Show;
};

}  // namespace qb
