#pragma once
#include <string_view>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class Material;

// See-through holes in a mask, for canvases: what a graphic with the material
// "__UI__/__StencilWrite__" draws is not shown but remembered, and a later graphic with the
// material "__UI__/__StencilMask__" is drawn everywhere but in those shapes (the holes' texture
// alpha cuts it, so a soft-edged sprite gives a soft-edged hole). The mask consumes the holes.
// Done on the frame's geometry, so both backends show the same.
class StencilHoles {
 public:
  static constexpr std::string_view kWrite = "__UI__/__StencilWrite__";
  static constexpr std::string_view kMask = "__UI__/__StencilMask__";
  static bool IsWrite(const Material* material);
  static bool IsMask(const Material* material);

  // Takes the commands the frame gained since firstCommand out of drawing, as holes.
  void TakeHoles(RenderFrame& frame, size_t firstCommand);
  // Replaces the mask's commands since firstCommand by the mask less the holes.
  void CutMask(RenderFrame& frame, size_t firstCommand);
  bool empty() const { return holes_.empty(); }

 private:
  std::vector<DrawCommand> holes_;
};

}  // namespace engine
