#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace qb {

class ColorExtension {
 public:
  ColorExtension() = delete;

  static engine::Color GetNewColorWithDifferentAlpha(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
  }
  // The colour of an integer 0xRRGGBB, with the given alpha.
  static engine::Color GetNewColorWithIntValue(uint32_t value, float alpha) {
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
  }
};

}  // namespace qb
