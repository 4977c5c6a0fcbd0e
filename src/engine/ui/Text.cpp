#include "engine/ui/Text.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::preferredWidth() const { return TextMeasurer::Current().Measure(text_, fontSize_).x; }
float Text::preferredHeight() const { return TextMeasurer::Current().Measure(text_, fontSize_).y; }

void Text::DrawGraphic(DrawContext& context, float groupAlpha) const {
  auto* rt = rectTransform();
  if (!rt) return;
  context.AddText(transform()->LocalToWorldMatrix(), text_, static_cast<float>(fontSize_), rt->rect(), alignment_,
                  TextLayout::AlignmentOf(alignment_), ColorWithAlpha(groupAlpha));
}

void Text::Deserialize(const Fields& fields) {
  Graphic::Deserialize(fields);
  fields.Read("text", text_);
  fields.Read("fontSize", fontSize_);
  std::string name;
  if (fields.Read("alignment", name)) alignment_ = TextLayout::AnchorNamed(name, alignment_);
}

}  // namespace engine
