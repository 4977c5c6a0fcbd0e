/*
 * Manages a renderer's materials, world bounds and common fields. The setters here replace null
 * materials with the shared "Default" and never leave the list empty, so drawing code can use the
 * first or last one unchecked.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace engine {

Renderer::Renderer() : materials_{Material::Shared("Default")} {}

// The first call swaps the shared material for a private copy, so edits through the pointer do not
// reach other renderers; later calls return that same copy.
Material* Renderer::material() {
  if (!ownsFirstMaterial_) {
    materials_.front() = std::make_shared<Material>(*materials_.front());
    ownsFirstMaterial_ = true;
  }
  return materials_.front().get();
}

// Replaces the first material and leaves the rest of the list alone.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  materials_.front() = material ? std::move(material) : Material::Shared("Default");
  ownsFirstMaterial_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  FillDefaultMaterials();
}

void Renderer::AssignSharedMaterials(std::span<const std::shared_ptr<Material>> materials) {
  materials_.assign(materials.begin(), materials.end());
  FillDefaultMaterials();
}

void Renderer::FillDefaultMaterials() {
  for (auto& m : materials_)
    if (!m) m = Material::Shared("Default");
  if (materials_.empty()) materials_.push_back(Material::Shared("Default"));
  // The new first material is shared again, so the next material() call must copy it.
  ownsFirstMaterial_ = false;
}

Bounds Renderer::EmptyBounds() const { return {transform() ? transform()->position() : Vec3{}, {}}; }

Bounds Renderer::RectBounds(Rect local) const {
  Vec3 corners[4];
  MapCorners(transform()->LocalToWorldMatrix(), local, corners);
  // Starts at a corner, so the origin is not drawn into the box.
  Bounds b{corners[0], {}};
  for (const Vec3& corner : corners) b.Encapsulate(corner);
  return b;
}

void Renderer::Deserialize(const Fields& fields) {
  fields.Read("sortingLayer", sortingLayerName_);
  fields.Read("sortingOrder", sortingOrder_);
  std::string material;
  if (fields.Read("material", material)) SetSharedMaterial(Material::Shared(material));
}

}  // namespace engine
