/*
 * Keeps a renderer's materials, at least one at a time, and computes world bounds. The first
 * material is shared until material() copies it for this renderer; setting shared materials drops
 * that copy.
 */
#include "engine/Renderer.h"

#include "engine/Prefab.h"
#include "engine/Transform.h"

namespace engine {

Renderer::Renderer() : materials_{Material::Shared("Default")} {}

Material* Renderer::material() {
  if (!ownsFirstMaterial_) {
    // The copy is made once and keeps a caller's changes away from other holders of the shared
    // material.
    materials_.front() = std::make_shared<Material>(*materials_.front());
    ownsFirstMaterial_ = true;
  }
  return materials_.front().get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  materials_.front() = material ? std::move(material) : Material::Shared("Default");
  ownsFirstMaterial_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  for (auto& m : materials)
    if (!m) m = Material::Shared("Default");
  // material() calls front() on this list, so an empty argument becomes one default material.
  if (materials.empty()) materials.push_back(Material::Shared("Default"));
  materials_ = std::move(materials);
  ownsFirstMaterial_ = false;
}

Bounds Renderer::EmptyBounds() const { return {transform() ? transform()->position() : Vec3{}, {}}; }

// All four corners are needed: a unit square turned 45 degrees about z has lo and hi on one
// vertical line, yet is about 1.41 wide.
Bounds Renderer::RectBounds(Rect local) const {
  Mat4 m = transform()->LocalToWorldMatrix();
  Vec2 lo = local.min(), hi = local.max();
  Bounds b{m.MultiplyPoint({lo.x, lo.y, 0}), {}};
  b.Encapsulate(m.MultiplyPoint({hi.x, lo.y, 0}));
  b.Encapsulate(m.MultiplyPoint({lo.x, hi.y, 0}));
  b.Encapsulate(m.MultiplyPoint({hi.x, hi.y, 0}));
  return b;
}

void Renderer::Deserialize(const Fields& fields) {
  fields.Read("sortingLayer", sortingLayerName_);
  fields.Read("sortingOrder", sortingOrder_);
  std::string material;
  if (fields.Read("material", material)) SetSharedMaterial(Material::Shared(material));
}

}  // namespace engine
