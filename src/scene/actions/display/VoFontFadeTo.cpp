/*
 * Fades a text component by rewriting its alpha, choosing the kind of text once, when the run
 * starts.
 */
#include "scene/actions/display/VoFontFadeTo.h"

#include <stdexcept>

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace qb {

namespace {
// One template serves both text kinds, and takes the current colour each time so that colour
// changes made during the fade survive.
template <class TextKind>
void SetAlpha(TextKind& text, float alpha) {
  engine::Color color = text.color();
  text.SetColor({color.r, color.g, color.b, alpha});
}
}  // namespace

std::shared_ptr<CustomActionState> VoFontFadeTo::StartAction(SceneObject target) const {
  return std::make_shared<VoFontFadeToState>(Self<VoFontFadeTo>(), target);
}

std::shared_ptr<VoFiniteTimeAction> VoFontFadeTo::Reverse() {
  throw std::logic_error("VoFontFadeTo::Reverse is not implemented");
}

VoFontFadeToState::VoFontFadeToState(std::shared_ptr<const VoFontFadeTo> action, SceneObject target)
    : VoFiniteTimeActionState(action, target), toOpacity_(action->ToOpacity()) {
  // The UI text wins if both exist. With neither, both handles stay unset and Update does nothing.
  if (auto* text = LiveComponent<engine::Text>()) {
    _text = text;
    fromOpacity_ = text->color().a;
  } else if (auto* mesh = LiveComponent<engine::TextMesh>()) {
    _textMesh = mesh;
    fromOpacity_ = mesh->color().a;
  }
}

void VoFontFadeToState::Update(float t) {
  float alpha = fromOpacity_ + (toOpacity_ - fromOpacity_) * t;
  // The handles are resolved on each update, and a null result skips the write.
  if (engine::Text* text = _text.Get()) {
    SetAlpha(*text, alpha);
  } else if (engine::TextMesh* mesh = _textMesh.Get()) {
    SetAlpha(*mesh, alpha);
  }
}

}  // namespace qb
