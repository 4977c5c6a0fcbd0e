/*
 * Turns a cell's property bytes into a short text and back. Parse splits the token at each '+',
 * reads the first part as the ball and the rest as properties; Format writes the shortest such
 * form, leaving out zero bytes and the value 1.
 */
#include "CellCode.h"

#include <fmt/format.h>

#include <charconv>

#include "board/model/BallType.h"
#include "board/model/PropertyUtil.h"

namespace qb::levelpack {

namespace {
std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "6x" and an empty text both give none.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> BallValue(std::string_view text) {
  if (text == "?") return ToInt(BallType::eRand);
  // A letter counts from eGroupA, so "C" is eGroupA + 2.
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'E') return ToInt(BallType::eGroupA) + (text[0] - 'A');
  if (auto n = Number(text)) return *n;
  if (auto t = BallTypeFromName(text)) return ToInt(*t);
  return std::nullopt;
}
}  // namespace

std::optional<PropertyVector> CellCode::Parse(std::string_view token, std::string& error) {
  PropertyVector cell{};
  if (token == ".") return cell;
  size_t plus = token.find('+');
  std::string_view ballText = token.substr(0, plus);
  std::optional<int> ball = BallValue(ballText);
  // 0 is let through on its own, so a cell can carry properties without a ball.
  if (!ball || *ball < 0 || *ball > 255 || (*ball != 0 && !IsBallTypeValue(*ball))) {
    error = fmt::format("\"{}\" is no ball kind", ballText);
    return std::nullopt;
  }
  cell[Index(Property::eBall)] = static_cast<uint8_t>(*ball);
  while (plus != std::string_view::npos) {
    size_t next = token.find('+', plus + 1);
    // For "3+eLock=2+eFly" the signs are at 1 and 9, so the first part is the 7 characters
    // "eLock=2". The last part runs to the end of the token.
    std::string_view part = token.substr(plus + 1, next == std::string_view::npos ? next : next - plus - 1);
    plus = next;
    size_t equals = part.find('=');
    std::optional<Property> property = PropertyFromName(part.substr(0, equals));
    std::optional<int> value = equals == std::string_view::npos ? 1 : Number(part.substr(equals + 1));
    // The ball is set only by the first part, so naming it again as a property is refused.
    if (!property || *property == Property::eBall) {
      error = fmt::format("\"{}\" is no cell property", part.substr(0, equals));
      return std::nullopt;
    }
    if (!value || *value < 0 || *value > 255) {
      error = fmt::format("\"{}\" needs a value from 0 to 255", part);
      return std::nullopt;
    }
    // A property given twice keeps its last value.
    cell[Index(*property)] = static_cast<uint8_t>(*value);
  }
  return cell;
}

std::string CellCode::Format(const PropertyVector& cell) {
  if (cell == PropertyVector{}) return ".";
  BallType ball = ToBallType(cell[Index(Property::eBall)]);
  // A cell with properties but no ball starts with "0", and a kind without a name falls back to
  // its number.
  std::string text = PropertyUtil::IsColorBall(ball) || ball == BallType::eNull || BallTypeName(ball).empty()
                         ? std::to_string(ToInt(ball))
                         : std::string(BallTypeName(ball));
  for (size_t i = 1; i < kPropertyCount; ++i) {
    if (cell[i] == 0) continue;
    text += fmt::format("+{}", PropertyName(static_cast<Property>(i)));
    if (cell[i] != 1) text += fmt::format("={}", cell[i]);
  }
  return text;
}

}  // namespace qb::levelpack
