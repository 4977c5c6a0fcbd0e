/*
 * Takes the mesh from the object's MeshFilter at each call and moves it into world space, for its
 * bounds or for drawing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->mesh() || filter->mesh()->vertices().empty()) return EmptyBounds();
  Mat4 m = transform()->LocalToWorldMatrix();
  Bounds local = filter->mesh()->bounds();
  Vec3 lo = local.min(), hi = local.max();
  // The box around the eight transformed corners also holds a rotated mesh, though it can be
  // larger than the mesh needs.
  Bounds b{m.MultiplyPoint(lo), {}};
  // Each bit of i picks high or low on one axis: i = 5 gives hi.x, lo.y, hi.z. Corner 0 is already
  // in the box.
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(m.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return b;
}

void MeshRenderer::Draw(DrawContext& context) const {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->mesh()) return;
  const Mesh& mesh = *filter->mesh();
  Mat4 m = transform()->LocalToWorldMatrix();
  std::vector<Vec3> world;
  world.reserve(mesh.vertices().size());
  // Done once, since the submeshes index the same vertices.
  for (Vec3 v : mesh.vertices()) world.push_back(m.MultiplyPoint(v));
  std::vector<Color> colors;
  colors.reserve(mesh.colors32().size());
  for (Color32 c : mesh.colors32()) colors.push_back(c.ToColor());
  const auto& materials = sharedMaterials();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // With two materials, submesh 3 uses min(3, 1) = 1. The list must not be empty, or size() - 1
    // would wrap.
    const Material& material = *materials[std::min(static_cast<size_t>(s), materials.size() - 1)];
    context.AddTriangles(world, colors, mesh.uv(), mesh.GetTriangles(s), material.mainTexture().get(), material.tint());
  }
}

}  // namespace engine
