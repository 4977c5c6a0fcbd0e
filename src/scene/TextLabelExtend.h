#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace qb {

// Shortcuts that set a UI label's text through the localisation tables when the label is
// localised.
class TextLabelExtend {
 public:
  TextLabelExtend() = delete;

  // On a label with a Localize component the term becomes text (the label then shows its
  // translation); on a plain label the text itself.
  static void SetTextEx(engine::Text* tb, const std::string& text);
  // The label's current text, used as a "{0}" format, filled with the translation of the term
  // text (with text itself when it has none). A label text that is not a valid format is
  // logged and left as it was.
  static void SetTextMontageEx(engine::Text* tb, const std::string& text);
};

}  // namespace qb
