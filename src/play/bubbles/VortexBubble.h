#pragma once
#include "play/piece/Bubble.h"

namespace qb {

// A whirlpool that swallows the shots that reach it.
class VortexBubble : public Bubble {
 public:
  static constexpr int32_t kSwirlOrderRaise = 100;

  bool Init() override;
  // The swirl plays once above the board's balls, then hides.
  void Active(const Argument& argument) override;
  using Bubble::Active;
};

}  // namespace qb
