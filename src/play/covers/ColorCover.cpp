/*
 * Builds the sprite name from the stage, 003 plus any suffix for stage 3, and rebuilds it once the
 * base has taken a new stage.
 */
#include "play/covers/ColorCover.h"

#include <fmt/format.h>

namespace qb {

std::string ColorCover::GetSpriteName() const { return fmt::format("00{}{}", branch, ColorBlindSuffix()); }

bool ColorCover::Init() {
  GetConfig().sprite.name = GetSpriteName();
  return Cover::Init();
}

void ColorCover::SetBranch(const Argument& argument) {
  Cover::SetBranch(argument.branch);
  GetConfig().sprite.name = GetSpriteName();
  UpdateSprite();
}

}  // namespace qb
