/*
 * Looks up named colours and floats with a fallback for missing ones, and keeps a process-wide
 * table of materials shared by name.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
// The std::less<> comparator lets a string_view be looked up without building a string first.
std::map<std::string, std::shared_ptr<Material>, std::less<>>& SharedMaterials() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  return materials;
}
}  // namespace

Material::Material(std::string name) : name_(std::move(name)) { colors_.emplace(kColor, Color::White()); }

// The constructor always adds a white "_Color", so it is removed again here.
std::shared_ptr<Material> Material::WithoutProperties(std::string name) {
  auto material = std::make_shared<Material>(std::move(name));
  material->colors_.clear();
  return material;
}

// Callers asking for the same name get the same object, so a change made through one is seen by
// the others.
std::shared_ptr<Material> Material::Shared(std::string_view name) {
  auto& all = SharedMaterials();
  auto it = all.find(name);
  if (it == all.end()) it = all.emplace(std::string(name), std::make_shared<Material>(std::string(name))).first;
  return it->second;
}

// Materials still held elsewhere live on, but the next Shared call for their name makes a new,
// separate one.
void Material::ClearShared() { SharedMaterials().clear(); }

bool Material::HasProperty(std::string_view property) const {
  return colors_.count(property) > 0 || floats_.count(property) > 0;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::Clear() : it->second;
}

void Material::SetColor(std::string_view property, Color color) {
  auto it = colors_.find(property);
  if (it == colors_.end()) {
    colors_.emplace(std::string(property), color);
  } else {
    it->second = color;
  }
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end()) {
    floats_.emplace(std::string(property), value);
  } else {
    it->second = value;
  }
}

// Unlike GetColor, falls back to white, which leaves colours unchanged when multiplied; clear
// would make the drawing vanish.
Color Material::tint() const {
  auto it = colors_.find(kColor);
  return it == colors_.end() ? Color::White() : it->second;
}

}  // namespace engine
