#pragma once
#include "engine/core/Object.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace qb {

// Fades the text on the target's own object (its UI text, else its text mesh) from its alpha
// at the start to an end opacity; children are untouched.
class VoFontFadeTo : public VoFiniteTimeAction {
 public:
  VoFontFadeTo(float duration, float opacity) : VoFiniteTimeAction(duration), toOpacity_(opacity) {}

  float ToOpacity() const { return toOpacity_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // Throws std::logic_error: not implemented.
  std::shared_ptr<VoFiniteTimeAction> Reverse() override;

 private:
  float toOpacity_;
};

class VoFontFadeToState : public VoFiniteTimeActionState {
 public:
  VoFontFadeToState(std::shared_ptr<const VoFontFadeTo> action, SceneObject target);

  void Update(float t) override;

  float FromOpacity() const { return fromOpacity_; }
  float ToOpacity() const { return toOpacity_; }

 private:
  engine::Handle<engine::Text> _text;
  engine::Handle<engine::TextMesh> _textMesh;
  float fromOpacity_ = 0;
  float toOpacity_;
};

}  // namespace qb
