#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// Drawing properties of a renderer: named colours ("_Color" tints what is drawn), named floats
// and a main texture (meshes). Over SDL2 there are no shaders: the backend honours "_Color" and
// the texture; other properties are stored for the game to read back.
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";

  // A material with a white "_Color".
  explicit Material(std::string name = "Default");
  // A material without any property (HasProperty("_Color") is false).
  static std::shared_ptr<Material> WithoutProperties(std::string name);
  // The project's shared material of that name, made on first use with a white "_Color".
  static std::shared_ptr<Material> Shared(std::string_view name);
  static void ClearShared();

  const std::string& name() const { return name_; }
  bool HasProperty(std::string_view property) const;
  // Clear for a colour the material does not have.
  Color GetColor(std::string_view property) const;
  // Adds the property when missing.
  void SetColor(std::string_view property, Color color);
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  // "_Color", or white when the material has none (what the backend multiplies by).
  Color tint() const;
  Color color() const { return GetColor(kColor); }
  void SetColor(Color color) { SetColor(kColor, color); }

  const std::shared_ptr<Bitmap>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Bitmap> texture) { mainTexture_ = std::move(texture); }

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::shared_ptr<Bitmap> mainTexture_;
};

}  // namespace engine
