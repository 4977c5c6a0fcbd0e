#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of its object's mesh filter; submesh i uses material i (the last material when
// there are fewer), with the material's main texture and "_Color" tint.
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
};

}  // namespace engine
