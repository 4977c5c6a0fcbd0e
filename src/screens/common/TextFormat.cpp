/*
 * Uses a text's current wording as the format and writes the result over it.
 */
#include "screens/common/TextFormat.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace qb {

void TextFormat::Fill(engine::Text* text, int number) {
  if (!text) return;
  try {
    // The wording is known only at run time, so errors in it surface as exceptions.
    text->SetText(fmt::format(fmt::runtime(text->text()), number));
  } catch (const fmt::format_error& e) {
    engine::Log::Warning("the text \"{}\" is no format: {}", text->text(), e.what());
  }
}

}  // namespace qb
