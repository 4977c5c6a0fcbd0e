#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "board/model/Property.h"

namespace qb::levelpack {

// The text form of one cell in level sources and dumps:
//   "."                  an empty cell
//   "<ball>"             a ball by number ("6") or member name ("eRock"); "?" is eRand and
//                        "A" to "E" are the colour groups
//   "<ball>+<prop>[=n]"  the ball with a property byte (n defaults to 1), repeatable:
//                        "6+eIce", "3+eLock=2+eFly"
class CellCode {
 public:
  // None, with `error` set, for an unknown ball or property or a value outside 0 to 255.
  static std::optional<PropertyVector> Parse(std::string_view token, std::string& error);
  // Plain colours as digits, other balls by member name, then the set properties in order.
  static std::string Format(const PropertyVector& cell);
};

}  // namespace qb::levelpack
