#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Text in world space (UTF-8, lines split at '\n'). Its font size counts design pixels: at
// characterSize 1 a line's em is fontSize / 100 world units, scaled by the transform. anchor
// puts that point of the block on the object's origin; alignment lines the lines up. Empty text
// draws nothing.
class TextMesh : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float size) { characterSize_ = size; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  Bounds bounds() const override;
  void Draw(DrawContext& context) const override;
  // Fields of Renderer, and "text", "fontSize", "characterSize", "color", "anchor"
  // ("MiddleCenter"...), "alignment" ("Left", "Center", "Right").
  void Deserialize(const Fields& fields) override;

 private:
  float em() const { return static_cast<float>(fontSize_) * characterSize_ / 100.0f; }

  std::string text_;
  int fontSize_ = 32;
  float characterSize_ = 1;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace engine
