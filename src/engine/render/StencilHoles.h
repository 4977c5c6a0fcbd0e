#pragma once
#include <string_view>
#include <vector>

#include "engine/render/ConvexPolygon.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Material;

// See-through holes in a mask, for canvases: what a graphic with the material
// "__UI__/__StencilWrite__" draws is not shown but remembered, and a later graphic with the
// material "__UI__/__StencilMask__" is drawn everywhere but in those shapes. Any picture cuts
// and is cut: plain or textured, sliced, filled, rotated, tinted. A hole cuts by its texture's
// alpha times its colour's, so a soft-edged sprite gives a soft-edged hole. The mask consumes
// the holes. Done on the frame's geometry and pictures of its own, so both backends show the
// same.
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

  // A convex part of a drawn picture: its outline and three of its vertices, from which its
  // colour and texture coordinates follow everywhere (they vary linearly over a quad or a
  // triangle).
  struct Piece {
    ConvexPolygon shape;
    RenderVertex surface[3];
    const Bitmap* texture = nullptr;

    RenderVertex At(Vec2 p) const;
  };

 private:
  // The mask away from the holes' boxes, as it was drawn.
  void DrawUncut(RenderFrame& frame, const Piece& mask) const;
  // The mask inside the holes' boxes, through pictures of the mask's texture with the holes'
  // alpha taken out. Upright boxes keep every edge the backends draw upright, where two
  // pictures meet without a seam; the holes' own outlines are in the pictures.
  void DrawUnderHoles(RenderFrame& frame, const Piece& mask, size_t maskIndex) const;
  // The part of a hole's box within the mask piece that no box of a hole before it covers.
  std::vector<ConvexPolygon> OwnParts(size_t hole, const ConvexPolygon& within) const;
  const Bitmap* Patch(const Piece& mask, const RectInt& box, uint64_t slot) const;

  std::vector<Piece> holes_;
  // Made once a cut begins, for every mask piece to read: the holes' upright boxes, and one hash
  // of all the holes for the patches' contents.
  std::vector<ConvexPolygon> holeBoxes_;
  uint64_t holesHash_ = 0;
};

}  // namespace engine
