/*
 * Hands a text to the draw context with its font size and colour, and works out a box around it.
 * Both take the size from em() and pass an empty rectangle with the same anchor.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

namespace {
// Measured at a reference size; bounds need no pixel accuracy.
constexpr int kReferencePixels = 100;
}  // namespace

Bounds TextMesh::bounds() const {
  if (text_.empty()) return EmptyBounds();
  // A size of 32 at character size 1 has an em of 0.32, so 250 measured pixels become 250 * 0.32 /
  // 100 = 0.8 units.
  Vec2 measured = TextMeasurer::Current().Measure(text_, kReferencePixels) * (em() / kReferencePixels);
  return RectBounds(TextLayout::Place(measured, {}, anchor_));
}

void TextMesh::Draw(DrawContext& context) const {
  context.AddText(transform()->LocalToWorldMatrix(), text_, em(), {}, anchor_, alignment_, color_ * tint());
}

void TextMesh::Deserialize(const Fields& fields) {
  Renderer::Deserialize(fields);
  fields.Read("text", text_);
  fields.Read("fontSize", fontSize_);
  fields.Read("characterSize", characterSize_);
  fields.Read("color", color_);
  std::string name;
  if (fields.Read("anchor", name)) anchor_ = TextLayout::AnchorNamed(name, anchor_);
  if (fields.Read("alignment", name)) alignment_ = TextLayout::AlignmentNamed(name, alignment_);
}

}  // namespace engine
