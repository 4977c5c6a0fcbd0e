#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// Base of everything drawn in world space. A renderer draws while it is enabled and its object
// is active; the draw order is its sorting layer (SortingLayers), then its order in layer, then
// depth (a smaller world z is nearer and drawn later), then the scene's hierarchy order.
//
// Materials: a renderer starts on the shared "Default" material. material() gives the
// renderer's own copy (made on first use), so colour changes through it touch this renderer
// alone; sharedMaterial() changes every renderer that uses that material.
class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  Material* material();
  const std::shared_ptr<Material>& sharedMaterial() const { return materials_.front(); }
  // nullptr puts back the shared "Default" material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Meshes use one material per submesh; the list always holds at least one.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The same, copied into the renderer's own list so that its storage is kept.
  void AssignSharedMaterials(std::span<const std::shared_ptr<Material>> materials);

  // The "_Color" of the renderer's material (the read does not make a copy).
  bool HasMaterialColor() const { return materials_.front()->HasProperty(Material::kColor); }
  Color GetMaterialColor() const { return materials_.front()->GetColor(Material::kColor); }
  void SetMaterialColor(Color color) { material()->SetColor(color); }

  // World-space box around what is drawn; empty (at the position) when nothing is.
  virtual Bounds bounds() const = 0;
  // Adds the renderer's geometry to a frame (the engine calls it only for drawn renderers).
  virtual void Draw(DrawContext& context) const = 0;

  // Shader values of this renderer alone (stored and read back; the backends ignore them).
  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  // Added to the renderer's distance when renderers of one layer and order are sorted: a larger
  // fudge draws earlier (further back). Only particle renderers have one.
  virtual float sortingFudge() const { return 0; }

  // Fields: "sortingLayer", "sortingOrder", "material" (a shared material's name).
  void Deserialize(const Fields& fields) override;

 protected:
  Renderer();
  // The first material's tint.
  Color tint() const { return materials_.front()->tint(); }
  Bounds EmptyBounds() const;
  // The world box around a rectangle of the object's local space.
  Bounds RectBounds(Rect local) const;

 private:
  // Missing materials become the shared "Default", and the list holds at least one.
  void FillDefaultMaterials();

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirstMaterial_ = false;
  MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
