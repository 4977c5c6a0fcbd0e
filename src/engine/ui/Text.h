#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class TextMeasurer;

// UI text (UTF-8, lines split at '\n') placed in its rectangle by its alignment; the font size
// is in canvas units. Lines wrap at the rectangle's width between words (a word wider than the
// rectangle breaks between characters) unless the horizontal overflow is Overflow; lines below
// the rectangle are left out unless the vertical overflow is Overflow. Best fit picks the
// largest font size from resizeTextMinSize to resizeTextMaxSize at which the text fits (the
// smallest when none does). Empty text draws nothing.
class Text : public Graphic, public ILayoutElement {
 public:
  // Changes of what the text needs (its text, size and wrapping) reach the layout.
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
  int resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size) { minSize_ = size; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size) { maxSize_ = size; }
  // The outline round the glyphs (width in canvas units; 0 draws none).
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { outlineWidth_ = std::max(width, 0.0f); }
  // Takes a style's fill as its colour and its outline; by name, false (and unchanged) when
  // there is no such preset.
  void SetStyle(const TextStyle& style);
  bool SetStyle(std::string_view presetName);
  TextStyle style() const { return {color(), outlineColor_, outlineWidth_}; }

  // What is drawn: the font size after best fit, and the lines after wrapping and truncation.
  int shownFontSize() const { return Layout().shownSize; }
  std::vector<std::string> shownLines() const;
  // The rectangle (local space) of a caret of the given width before a character (code points
  // from the start; the end of the text included), one line high.
  Rect CaretRect(int charIndex, float width) const;

  // The size the text needs, in canvas units: the widest line unwrapped, and the height of the
  // lines wrapped at the rectangle's width.
  float preferredWidth() const override;
  float preferredHeight() const override;

  void DrawGraphic(DrawContext& context, float groupAlpha) const override;
  // Fields of Graphic, and "text", "fontSize", "alignment" ("UpperLeft" ... "LowerRight"),
  // "horizontalOverflow" ("Wrap", "Overflow"), "verticalOverflow" ("Truncate", "Overflow"),
  // "resizeTextForBestFit", "resizeTextMinSize", "resizeTextMaxSize", "style" (a preset's name,
  // read before the colour and outline fields, which then change it), "outlineColor",
  // "outlineWidth".
  void Deserialize(const Fields& fields) override;

 private:
  struct Line {
    size_t begin = 0, end = 0;  // bytes of text_
    float width = 0;
  };
  // What a layout is made from, beside the text.
  struct LayoutKey {
    const TextMeasurer* measurer = nullptr;
    int fontSize = -1;
    Vec2 area;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  struct Laid {
    std::string text;
    LayoutKey key;
    int shownSize = 0;
    std::vector<Line> lines;
    float lineHeight = 0;
    std::string shown;  // the lines joined by '\n'
  };
  const Laid& Layout() const;
  Laid LayOut(int size, Vec2 area) const;
  LayoutKey KeyNow() const;
  Rect BlockRect(const Laid& laid) const;
  Color OutlineWithAlpha(float groupAlpha) const;

  std::string text_;
  int fontSize_ = 28;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;
  Color outlineColor_ = Color::Clear();
  float outlineWidth_ = 0;
  mutable Laid laid_;
  // The preferred sizes as last measured, and what they were measured from.
  struct Preferred {
    const TextMeasurer* measurer = nullptr;
    std::string text;
    int fontSize = -1;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    float wrapWidth = -1;
    float width = 0, height = 0;
    bool hasWidth = false, hasHeight = false;
  };
  const Preferred& Measured(float wrapWidth, bool height) const;
  mutable Preferred preferred_;
};

}  // namespace engine
