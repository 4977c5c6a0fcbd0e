/*
 * Lays out a string inside its rectangle and answers questions about the result: drawn text, caret
 * position, preferred size. Drawing, shownLines and CaretRect share the cached result of Layout,
 * which wraps, truncates and optionally searches for the best font size. Preferred sizes have a
 * cache of their own, because they use the set font size and ignore truncation and best fit. Both
 * caches compare their inputs on each use, so setters need not clear them. Some setters also
 * notify the layout rebuilder, as they change the space the text asks for.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"
#include "engine/io/Utf8.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kFitSlack = 0.5f;  // canvas units a line may pass its box by and still count as fitting
// A height that truncation cannot reach, used while trying font sizes.
constexpr float kUnbounded = 1e9f;

float LineHeight(int fontSize) { return TextMeasurer::Current().Measure("A", fontSize).y; }
}  // namespace

// Alignment is not part of the key, since it moves the lines without changing them. The measurer
// is, so switching to another one forces a new layout. Without a rectangle the area is zero.
Text::LayoutKey Text::KeyNow() const {
  auto* rt = rectTransform();
  return {&TextMeasurer::Current(), fontSize_, rt ? rt->rect().size() : Vec2{}, horizontalOverflow_, verticalOverflow_,
          bestFit_, minSize_, maxSize_};
}

Text::Laid Text::LayOut(int size, Vec2 area) const {
  const TextMeasurer& measurer = TextMeasurer::Current();
  Laid laid;
  laid.shownSize = size;
  laid.lineHeight = LineHeight(size);
  // 0 stands for no wrapping, hence the minimum of 1: a rectangle of zero width must still wrap.
  float wrapWidth = horizontalOverflow_ == HorizontalWrapMode::Wrap ? std::max(area.x, 1.0f) : 0;
  std::vector<std::string_view> lines = TextLayout::Wrap(text_, size, wrapWidth, measurer);
  size_t keep = lines.size();
  // With a height of 70 and a line height of 32, floor(70.5 / 32) keeps 2 lines. The check on
  // lineHeight avoids a division by zero.
  if (verticalOverflow_ == VerticalWrapMode::Truncate && laid.lineHeight > 0) {
    // The first line always shows, so a box a little short of a line still has its text.
    auto fitting = static_cast<size_t>(std::floor((area.y + kFitSlack) / laid.lineHeight));
    keep = std::min(keep, std::max<size_t>(1, fitting));
  }
  for (size_t i = 0; i < keep; ++i) {
    std::string_view line = lines[i];
    // The wrapped lines are views into text_, so the distance between the pointers is the byte
    // offset. Offsets, unlike views, stay usable when the Laid is moved into the cache.
    size_t begin = static_cast<size_t>(line.data() - text_.data());
    laid.lines.push_back({begin, begin + line.size(), measurer.Measure(line, size).x});
    if (i > 0) laid.shown += '\n';
    laid.shown += line;
  }
  return laid;
}

// The returned reference points into the cache, and its contents are replaced by the next call
// that finds a changed input.
const Text::Laid& Text::Layout() const {
  LayoutKey key = KeyNow();
  if (laid_.key == key && laid_.text == text_) return laid_;
  Vec2 area = key.area;
  Laid laid;
  if (!bestFit_) {
    laid = LayOut(fontSize_, area);
  } else {
    // The largest size at which every line fits the width and all the lines the height.
    auto fits = [&](const Laid& l) {
      if (static_cast<float>(l.lines.size()) * l.lineHeight > area.y + kFitSlack) return false;
      if (horizontalOverflow_ == HorizontalWrapMode::Overflow) return true;
      return std::all_of(l.lines.begin(), l.lines.end(), [&](const Line& line) { return line.width <= area.x + kFitSlack; });
    };
    int lo = std::max(1, minSize_), hi = std::max(lo, maxSize_);
    // Binary search that relies on smaller sizes fitting whenever a larger one does. Sizes above
    // hi are known not to fit, and lo is the best so far or the untested minimum. From 10..40 it
    // tries 25 first, and if that fits, 33 next.
    while (lo < hi) {
      // Rounded up so the loop ends: for 10 and 11 it gives 11, while rounding down would give 10
      // and leave lo where it was.
      int mid = (lo + hi + 1) / 2;
      // Laid out without a height limit; truncation would drop the extra lines and make any size
      // seem to fit the height.
      if (fits(LayOut(mid, {area.x, kUnbounded}))) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    // Laid out again with the real height, so text too tall even at the minimum size is truncated
    // as usual.
    laid = LayOut(lo, area);
  }
  laid.key = key;
  laid.text = text_;
  laid_ = std::move(laid);
  return laid_;
}

std::vector<std::string> Text::shownLines() const {
  std::vector<std::string> lines;
  for (const Line& line : Layout().lines) lines.push_back(text_.substr(line.begin, line.end - line.begin));
  return lines;
}

Rect Text::BlockRect(const Laid& laid) const {
  float width = 0;
  for (const Line& line : laid.lines) width = std::max(width, line.width);
  // Empty text counts as one line, which gives the caret a place and a height.
  float lines = static_cast<float>(std::max<size_t>(1, laid.lines.size()));
  auto* rt = rectTransform();
  return TextLayout::Place({width, lines * laid.lineHeight}, rt ? rt->rect() : Rect{}, alignment_);
}

// Finds the row holding the character, measures the text before it in that row and adds the row's
// shift within the aligned block. A negative index counts as the start.
Rect Text::CaretRect(int charIndex, float width) const {
  const Laid& laid = Layout();
  Rect block = BlockRect(laid);
  size_t byte = Utf8::ByteOffset(text_, std::max(0, charIndex));
  size_t row = 0;
  while (row + 1 < laid.lines.size() && byte >= laid.lines[row + 1].begin) ++row;
  float lineWidth = 0, before = 0;
  if (row < laid.lines.size()) {
    const Line& line = laid.lines[row];
    lineWidth = line.width;
    // Bytes that belong to no line, such as the '\n' between two rows, put the caret at the end of
    // the row before them. The same clamp holds it at the end of the last shown line when the text
    // is truncated.
    size_t end = std::clamp(byte, line.begin, line.end);
    before = TextMeasurer::Current().Measure(std::string_view(text_).substr(line.begin, end - line.begin), laid.shownSize).x;
  }
  float across = static_cast<float>(static_cast<int>(TextLayout::AlignmentOf(alignment_))) * 0.5f;
  // The block is as wide as its widest line, and a shorter one is shifted by its share of the
  // difference: in a block of 100, a line of 60 with across at 0.5 starts 20 further in.
  float x = block.x + (block.width - lineWidth) * across + before;
  // The y axis points up, so rows are counted down from the block's upper edge.
  float top = block.y + block.height - static_cast<float>(row) * laid.lineHeight;
  return {x - width / 2, top - laid.lineHeight, width, laid.lineHeight};
}

// Measures just the one size asked for and keeps it. Width is taken unwrapped and so ignores
// wrapWidth; height is measured again whenever wrapWidth differs.
const Text::Preferred& Text::Measured(float wrapWidth, bool height) const {
  Preferred& p = preferred_;
  const TextMeasurer* measurer = &TextMeasurer::Current();
  if (p.measurer != measurer || p.text != text_ || p.fontSize != fontSize_ || p.horizontal != horizontalOverflow_) {
    // The members not listed return to their defaults, which clears hasWidth and hasHeight.
    p = {measurer, text_, fontSize_, horizontalOverflow_};
  }
  if (!height && !p.hasWidth) {
    p.width = TextMeasurer::Current().Measure(text_, fontSize_).x;
    p.hasWidth = true;
  }
  if (height && (!p.hasHeight || p.wrapWidth != wrapWidth)) {
    // Empty text needs no height here, although BlockRect gives it one line.
    size_t lines = text_.empty() ? 0 : TextLayout::Wrap(text_, fontSize_, wrapWidth, TextMeasurer::Current()).size();
    p.height = static_cast<float>(lines) * LineHeight(fontSize_);
    p.wrapWidth = wrapWidth;
    p.hasHeight = true;
  }
  return p;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Called only after a real change, so setting the same text again causes no layout work.
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (mode == horizontalOverflow_) return;
  horizontalOverflow_ = mode;
  LayoutRebuilder::NoteChange();
  SetVerticesDirty();
}

float Text::preferredWidth() const { return Measured(0, false).width; }

float Text::preferredHeight() const {
  auto* rt = rectTransform();
  // Wraps at the rectangle's present width, so the answer is only as current as that width. The
  // limits match those in LayOut.
  float wrapWidth = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 1.0f) : 0;
  return Measured(wrapWidth, true).height;
}

void Text::DrawGraphic(DrawContext& context, float groupAlpha) const {
  auto* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const Laid& laid = Layout();
  // Passes the text already wrapped and truncated, with the size after best fit, so the drawn
  // lines agree with CaretRect.
  context.AddText(transform()->LocalToWorldMatrix(), laid.shown, static_cast<float>(laid.shownSize), rt->rect(), alignment_,
                  TextLayout::AlignmentOf(alignment_), ColorWithAlpha(groupAlpha), OutlineWithAlpha(groupAlpha),
                  outlineWidth_);
}

Color Text::OutlineWithAlpha(float groupAlpha) const {
  // The outline fades with the label: its own alpha times the label's drawn alpha.
  Color outline = outlineColor_;
  // An outline alpha of 0.5 on a label drawn at 0.4 gives 0.2.
  outline.a *= ColorWithAlpha(groupAlpha).a;
  return outline;
}

void Text::SetStyle(const TextStyle& style) {
  SetColor(style.fill);
  outlineColor_ = style.outline;
  SetOutlineWidth(style.outlineWidth);
}

bool Text::SetStyle(std::string_view presetName) {
  const TextStyle* style = TextStyle::Find(presetName);
  if (style) SetStyle(*style);
  return style != nullptr;
}

// Fills the members directly, without noting a layout change; the next Layout or Measured call
// sees the new values by comparison.
void Text::Deserialize(const Fields& fields) {
  std::string preset;
  if (fields.Read("style", preset)) SetStyle(preset);
  Graphic::Deserialize(fields);
  fields.Read("outlineColor", outlineColor_);
  // Sent through the setter to raise a negative width to 0.
  if (fields.Read("outlineWidth", outlineWidth_)) SetOutlineWidth(outlineWidth_);
  fields.Read("text", text_);
  fields.Read("fontSize", fontSize_);
  std::string name;
  if (fields.Read("alignment", name)) alignment_ = TextLayout::AnchorNamed(name, alignment_);
  if (fields.Read("horizontalOverflow", name))
    horizontalOverflow_ = name == "Overflow" ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
  // As with the horizontal mode, any name other than "Overflow" selects the default, here
  // Truncate.
  if (fields.Read("verticalOverflow", name))
    verticalOverflow_ = name == "Overflow" ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
  fields.Read("resizeTextForBestFit", bestFit_);
  fields.Read("resizeTextMinSize", minSize_);
  fields.Read("resizeTextMaxSize", maxSize_);
}

}  // namespace engine
