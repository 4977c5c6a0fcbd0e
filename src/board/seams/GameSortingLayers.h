#pragma once
#include <string_view>

namespace qb {

// Sorting-layer names of the play scene that the rules and runners put pieces on; each value
// equals its name. The play scene keeps its further layers beside these.
struct GameSortingLayers {
  static constexpr std::string_view FlyLayer = "FlyLayer";
  static constexpr std::string_view BubbleLayer = "BubbleLayer";
  static constexpr std::string_view EffectLayer = "EffectLayer";
};

}  // namespace qb
