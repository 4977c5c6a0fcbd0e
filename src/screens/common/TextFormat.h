#pragma once

namespace engine {
class Text;
}

namespace qb {

// Texts whose layout wording is a format with one placeholder "{0}" for a number.
class TextFormat {
 public:
  TextFormat() = delete;
  // The text's own wording filled with the number; a wording that is no format is logged and
  // stays as it is.
  static void Fill(engine::Text* text, int number);
};

}  // namespace qb
