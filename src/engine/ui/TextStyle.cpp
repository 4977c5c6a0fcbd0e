/*
 * Resolves text styles by name from a JSON document that is parsed on the first lookup and then
 * kept in one process-wide table. Find fills the table when it is not loaded, and Reload only
 * marks it stale, so the parsing cost falls on the next Find. That next load clears the map, which
 * ends the life of every pointer Find gave out before.
 */
#include "engine/ui/TextStyle.h"

#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/JsonMath.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

constexpr const char* kDocument = "UI/TextStyles";

struct Presets {
  bool loaded = false;
  std::map<std::string, TextStyle, std::less<>> styles;
  // Names already warned about, so a label that asks each frame logs once; Reload empties it.
  std::set<std::string, std::less<>> reported;
};

Presets& Shared() {
  static Presets presets;
  return presets;
}

// A style is taken whole or not at all: a bad member drops those already read. An absent member
// keeps its default.
std::optional<TextStyle> ReadStyle(const std::string& name, const nlohmann::json& value) {
  if (!value.is_object()) {
    Log::Error("Text style \"{}\" in {} is not an object", name, kDocument);
    return std::nullopt;
  }
  TextStyle style;
  try {
    if (value.contains("fill")) style.fill = value.at("fill").get<Color>();
    if (value.contains("outline")) style.outline = value.at("outline").get<Color>();
    if (value.contains("outlineWidth")) style.outlineWidth = value.at("outlineWidth").get<float>();
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Text style \"{}\" in {} is malformed: {}", name, kDocument, e.what());
    return std::nullopt;
  }
  // A width of -2 becomes 0, which means no outline.
  if (style.outlineWidth < 0) style.outlineWidth = 0;
  return style;
}

void Load(Presets& presets) {
  // Set before the read, so a missing document is not read again on each lookup.
  presets.loaded = true;
  presets.styles.clear();
  auto document = Resources::LoadJson(kDocument);
  if (!document || !document->is_object()) return;
  for (const auto& [name, value] : document->items())
    if (auto style = ReadStyle(name, value)) presets.styles.emplace(name, *style);
}

}  // namespace

const TextStyle* TextStyle::Find(std::string_view name) {
  Presets& presets = Shared();
  if (!presets.loaded) Load(presets);
  if (auto it = presets.styles.find(name); it != presets.styles.end()) return &it->second;
  // emplace yields true only for a name not yet in the set.
  if (presets.reported.emplace(name).second) Log::Warning("No text style \"{}\" in {}", name, kDocument);
  return nullptr;
}

void TextStyle::Reload() {
  Presets& presets = Shared();
  presets.loaded = false;
  presets.reported.clear();
}

}  // namespace engine
