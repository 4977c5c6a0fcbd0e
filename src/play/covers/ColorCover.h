#pragma once
#include <string>

#include "play/piece/Cover.h"

namespace qb {

// A colour mark on the ball, drawn for the player's colour-blind mode; it never goes by itself.
class ColorCover : public Cover {
 public:
  bool Init() override;
  void SetBranch(const Argument& argument) override;
  using Cover::SetBranch;
  // "00" and the colour, with the colour-blind mode's suffix read now.
  std::string GetSpriteName() const;
};

}  // namespace qb
