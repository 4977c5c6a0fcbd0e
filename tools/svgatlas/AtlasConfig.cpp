/*
 * Turns the JSON settings into a map from name or pattern to settings already scaled to output
 * pixels, then answers lookups by sprite name. Load wraps Parse and puts the file's path before
 * its errors; the helpers throw, and Parse turns that into an error string naming the entry. For
 * picks one entry for a sprite, while Unmatched finds entries that fit no name.
 */
#include "AtlasConfig.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace qb::svgatlas {

namespace {
// '*' matches any run of characters, everything else itself.
bool Matches(std::string_view pattern, std::string_view name) {
  // Tries each possible length for the first '*', the empty run included, and matches the rest
  // recursively. "button_*" on "button_ok" has star 7 and an empty rest, which fits only at from =
  // 9, the end of the name.
  size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == name;
  if (name.substr(0, star) != pattern.substr(0, star)) return false;
  std::string_view rest = pattern.substr(star + 1);
  // The prefix matched, so name has at least star characters and substr stays in range.
  for (size_t from = star; from <= name.size(); ++from)
    if (Matches(rest, name.substr(from))) return true;
  return false;
}

// The message begins with "its" because Parse puts the entry's name before it. Rounds to the
// nearest pixel, halves upward: a side of 5 at scale 1.5 is 7.5 and becomes 8.
int ScaledSide(const nlohmann::json& value, double scale, const std::string& what) {
  if (!value.is_number() || value.get<double>() < 0)
    throw std::runtime_error("its " + what + " is not a number of 0 or more");
  return static_cast<int>(std::lround(value.get<double>() * scale));
}

engine::Sprite::Border ReadBorder(const nlohmann::json& border, double scale) {
  if (border.is_number()) {
    int all = ScaledSide(border, scale, "border");
    return {all, all, all, all};
  }
  if (!border.is_object()) throw std::runtime_error("its border is neither a number nor an object");
  // Sides the object does not name keep Border's default; {"left": 36} at scale 2 sets left to 72
  // and nothing else.
  engine::Sprite::Border out;
  for (const auto& [side, value] : border.items()) {
    int pixels = ScaledSide(value, scale, side + " border");
    if (side == "left") out.left = pixels;
    else if (side == "bottom") out.bottom = pixels;
    else if (side == "right") out.right = pixels;
    else if (side == "top") out.top = pixels;
    else throw std::runtime_error("its border has an unknown side \"" + side + "\"");
  }
  return out;
}

SpriteSettings ReadEntry(const nlohmann::json& entry, double scale) {
  if (!entry.is_object()) throw std::runtime_error("it is not an object");
  SpriteSettings settings;
  for (const auto& [key, value] : entry.items()) {
    if (key == "border") {
      settings.border = ReadBorder(value, scale);
    } else if (key == "pivot") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw std::runtime_error("its pivot is not [x, y]");
      // Not multiplied by scale, since a pivot is a fraction of the sprite and not a length.
      settings.pivot = {value[0].get<float>(), value[1].get<float>()};
    } else {
      throw std::runtime_error("it has an unknown key \"" + key + "\"");
    }
  }
  return settings;
}
}  // namespace

std::optional<AtlasConfig> AtlasConfig::Parse(const nlohmann::json& document, std::string& error) {
  if (!document.is_object()) {
    error = "the atlas settings are not a JSON object";
    return std::nullopt;
  }
  AtlasConfig config;
  // Unknown keys are errors, so a misspelt "scale" cannot quietly leave the default in force.
  for (const auto& [key, value] : document.items())
    if (key != "scale" && key != "sprites") {
      error = "unknown key \"" + key + "\" (expected \"scale\" and \"sprites\")";
      return std::nullopt;
    }
  // Read before the sprites, whose borders are stored already scaled; the order of the keys in the
  // document does not matter.
  if (document.contains("scale")) {
    const auto& scale = document.at("scale");
    if (!scale.is_number() || !(scale.get<double>() > 0) || scale.get<double>() > kMaxScale) {
      error = "\"scale\" is not a number above 0 and at most " + std::to_string(static_cast<int>(kMaxScale));
      return std::nullopt;
    }
    config.scale_ = scale.get<double>();
  }
  const nlohmann::json sprites = document.value("sprites", nlohmann::json::object());
  if (!sprites.is_object()) {
    error = "\"sprites\" is not an object";
    return std::nullopt;
  }
  for (const auto& [key, entry] : sprites.items()) {
    try {
      config.entries_[key] = ReadEntry(entry, config.scale_);
    } catch (const std::exception& e) {
      error = "sprite entry \"" + key + "\": " + e.what();
      return std::nullopt;
    }
  }
  return config;
}

std::optional<AtlasConfig> AtlasConfig::Load(const std::optional<std::filesystem::path>& file, std::string& error) {
  if (!file) return AtlasConfig{};
  std::ifstream in(*file);
  if (!in) {
    error = file->string() + ": cannot be read";
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    error = file->string() + ": not valid JSON";
    return std::nullopt;
  }
  auto config = Parse(document, error);
  if (!config) error = file->string() + ": " + error;
  return config;
}

// Entries are not merged: a sprite with its own entry for a pivot gets no border from a pattern it
// also matches.
SpriteSettings AtlasConfig::For(const std::string& name) const {
  if (auto exact = entries_.find(name); exact != entries_.end()) return exact->second;
  const std::pair<const std::string, SpriteSettings>* best = nullptr;
  // Length counts the '*' as well, so "button_*" (8) beats "*" (1). On a tie the strict comparison
  // keeps the first in map order: for "abc", "a*c" wins over "ab*".
  for (const auto& entry : entries_)
    if (Matches(entry.first, name) && (!best || entry.first.size() > best->first.size())) best = &entry;
  return best ? best->second : SpriteSettings{};
}

std::vector<std::string> AtlasConfig::Unmatched(const std::vector<std::string>& names) const {
  std::vector<std::string> unmatched;
  // An entry counts as used once its pattern fits some name, even if For gives that sprite a more
  // specific entry.
  for (const auto& [key, settings] : entries_) {
    bool used = false;
    for (const std::string& name : names) used = used || Matches(key, name);
    if (!used) unmatched.push_back(key);
  }
  return unmatched;
}

}  // namespace qb::svgatlas
