#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// UI text (UTF-8, lines split at '\n') placed in its rectangle by its alignment; the font size
// is in canvas units. Empty text draws nothing.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  // The size the text needs, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  void DrawGraphic(DrawContext& context, float groupAlpha) const override;
  // Fields of Graphic, and "text", "fontSize", "alignment" ("UpperLeft" ... "LowerRight").
  void Deserialize(const Fields& fields) override;

 private:
  std::string text_;
  int fontSize_ = 28;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
