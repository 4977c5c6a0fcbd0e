#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The named object layers (physics masks test them). The first eight are the engine's own;
// the game's follow.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kBubble = 8;
  static constexpr int kWall = 9;
  static constexpr int kCount = 32;

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  template <typename... Names>
  static uint32_t GetMask(Names... names) {
    uint32_t mask = 0;
    ((mask |= MaskOf(names)), ...);
    return mask;
  }

 private:
  static uint32_t MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    return layer < 0 ? 0u : (1u << layer);
  }
};

}  // namespace engine
