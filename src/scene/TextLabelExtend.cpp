/*
 * Sets label text in two ways: SetTextEx replaces it, through the Localize component when there is
 * one, and SetTextMontageEx fills the label's present text, used as a format. Both ignore a null
 * label.
 */
#include "scene/TextLabelExtend.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/ui/Localize.h"

namespace qb {

void TextLabelExtend::SetTextEx(engine::Text* tb, const std::string& text) {
  if (!tb) return;
  if (auto* localize = tb->GetComponent<engine::Localize>())
    localize->SetTerm(text);
  else
    tb->SetText(text);
}

void TextLabelExtend::SetTextMontageEx(engine::Text* tb, const std::string& text) {
  if (!tb) return;
  std::string translation = engine::Localization::GetTranslation(text);
  const std::string& argument = translation.empty() ? text : translation;
  try {
    // A label "Win {0}" with the translation "gold" becomes "Win gold", and this result replaces
    // the format.
    tb->SetText(fmt::format(fmt::runtime(tb->text()), argument));
  } catch (const fmt::format_error& e) {
    engine::Log::Error("TextLabelExtend: the text \"{}\" of \"{}\" is not a format: {}", tb->text(),
                       tb->gameObject()->name(), e.what());
  }
}

}  // namespace qb
