#pragma once
#include <string_view>

namespace engine {

class Material;

// The dissolve look of a UI picture: under the dissolve material its float "_Float" runs from 1
// (the picture whole) to 0 (gone), and the picture breaks up in a fixed random pattern of
// cells that fade out one after another as the value falls. Drawn as cells of the picture, so
// every backend shows the same.
class Dissolve {
 public:
  static constexpr std::string_view kMaterialName = "__UI__/UI_Dissolve";
  static constexpr std::string_view kProperty = "_Float";
  static constexpr int kColumns = 12, kRows = 16;
  // How much of the value's fall one cell takes to fade out.
  static constexpr float kEdge = 0.25f;

  // The material dissolves pictures.
  static bool Applies(const Material* material);
  // The value of a dissolving material, clamped to 0..1; 1 while it has none.
  static float Level(const Material& material);
  // The opacity of a cell at that value: 1 for every cell at 1, 0 for every cell at 0.
  static float CellAlpha(float level, int column, int row);
};

}  // namespace engine
