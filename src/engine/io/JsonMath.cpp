/*
 * Turns JSON arrays and hex strings into vectors and colours. Each overload checks the shape
 * before reading, and a shared helper fills in omitted trailing components. Input of the wrong
 * shape or type throws nlohmann's type_error.
 */
#include "engine/io/JsonMath.h"

#include <string>

namespace engine {

namespace {
float At(const nlohmann::json& j, size_t i, float fallback) {
  return i < j.size() ? j.at(i).get<float>() : fallback;
}

void RequireArray(const nlohmann::json& j, size_t least) {
  if (!j.is_array() || j.size() < least)
    throw nlohmann::json::type_error::create(302, "expected an array of at least " + std::to_string(least) + " numbers", &j);
}

Color FromHex(const nlohmann::json& j) {
  std::string text = j.get<std::string>();
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  auto bad = [&] { return nlohmann::json::type_error::create(302, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"", &j); };
  if (text.size() != 6 && text.size() != 8) throw bad();
  uint8_t bytes[4] = {0, 0, 0, 255};
  // Two digits make one byte: "#ff8000" gives 255, 128, 0 and keeps the preset alpha of 255.
  for (size_t i = 0; i < text.size() / 2; ++i) {
    size_t used = 0;
    unsigned long v = 0;
    try {
      v = std::stoul(text.substr(i * 2, 2), &used, 16);
    } catch (const std::exception&) {
      throw bad();
    }
    // stoul stops at the first non-hex character, so "1g" parses as 1 with used at 1.
    if (used != 2) throw bad();
    bytes[i] = static_cast<uint8_t>(v);
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}
}  // namespace

void from_json(const nlohmann::json& j, Vec2& v) {
  RequireArray(j, 2);
  v = {At(j, 0, 0), At(j, 1, 0)};
}

// Two elements suffice; z is then 0.
void from_json(const nlohmann::json& j, Vec3& v) {
  RequireArray(j, 2);
  v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)};
}

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    c = FromHex(j);
    return;
  }
  RequireArray(j, 3);
  c = {At(j, 0, 1), At(j, 1, 1), At(j, 2, 1), At(j, 3, 1)};
}

}  // namespace engine
