/*
 * Writes a term's translation to the label beside it when enabled, when the term is set while
 * live, and on each language change between OnEnable and OnDisable.
 */
#include "engine/ui/Localize.h"

#include "engine/core/Prefab.h"
#include "engine/io/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
  // An empty term leaves the label's text alone.
  if (term_.empty()) return;
  std::string text = Localization::GetTranslation(term_);
  if (text.empty()) text = term_;
  if (auto* label = GetComponent<Text>())
    label->SetText(std::move(text));
  else if (auto* mesh = GetComponent<TextMesh>())
    mesh->SetText(std::move(text));
}

void Localize::Deserialize(const Fields& fields) { fields.Read("term", term_); }

void Localize::OnEnable() {
  subscription_ = Localization::languageChanged().Add([this] { OnLocalize(); });
  OnLocalize();
}

void Localize::OnDisable() {
  // The callback holds a bare this pointer, so it must not outlive the enabled state.
  Localization::languageChanged().Remove(subscription_);
  subscription_ = 0;
}

}  // namespace engine
