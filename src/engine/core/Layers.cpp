/*
 * Translates between layer numbers and names through one table of 32 slots, filled on first use.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
const std::array<std::string_view, Layers::kCount>& Names() {
  static const std::array<std::string_view, Layers::kCount> names = [] {
    std::array<std::string_view, Layers::kCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Bubble";
    n[9] = "Wall";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // Skipping empty slots makes an empty name give -1 instead of 3, the first unnamed layer.
  for (int i = 0; i < kCount; ++i)
    if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  // Out-of-range numbers such as -1 or 32 give the same empty string as unnamed layers.
  if (layer < 0 || layer >= kCount) return {};
  return std::string(Names()[static_cast<size_t>(layer)]);
}

}  // namespace engine
