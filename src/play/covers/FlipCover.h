#pragma once
#include "play/piece/Cover.h"

namespace qb {

// A gate over the ball that opens (stage 1) and closes (any other); it never goes by a stage
// change.
class FlipCover : public Cover {
 public:
  static constexpr int32_t kOpen = 1;

  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  // Takes the node in: the ball leaves it where it is instead of taking it under itself.
  bool PushToSlot(CCNode*) override { return true; }
  bool PopFromSlot(CCNode*) override { return true; }

 private:
  const char* State() const { return branch == kOpen ? "open" : "close"; }
};

}  // namespace qb
