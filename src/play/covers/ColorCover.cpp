#include "play/covers/ColorCover.h"

#include <array>
#include <fmt/format.h>

namespace qb {

namespace {
constexpr std::array<const char*, 4> EXTENSIONS = {"", "_s", "_b", "_sb"};
}

std::string ColorCover::GetSpriteName() const { return fmt::format("00{}{}", branch, EXTENSIONS[ColorBlindMode()]); }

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
