#include "engine/art/AtlasRecipe.h"

#include <stdexcept>

#include "engine/art/ArtPainter.h"
#include "engine/core/Log.h"
#include "engine/io/JsonMath.h"

namespace engine {

namespace {
constexpr int kMaxRange = 1000;
constexpr int kMaxSize = 1024;

std::string Expand(std::string text, int number) {
  const std::string digits = std::to_string(number);
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + digits.size()))
    text.replace(at, 3, digits);
  return text;
}

std::string DefaultLabel(std::string_view name) {
  std::string label;
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch)) && label.size() < 2) label += ch;
  return label;
}

struct Variant {
  std::string suffix;
  bool symbol = true;
  std::string pattern;  // "" keeps the entry's own
};

std::vector<Variant> VariantsOf(const nlohmann::json& entry, const nlohmann::json& recipe) {
  if (!entry.contains("variants")) return {Variant{}};
  std::string set = entry.at("variants").get<std::string>();
  const nlohmann::json* list = nullptr;
  if (auto sets = recipe.find("variantSets"); sets != recipe.end() && sets->contains(set)) list = &sets->at(set);
  if (!list || !list->is_array()) throw std::runtime_error("unknown variant set \"" + set + "\"");
  std::vector<Variant> out;
  for (const auto& v : *list)
    out.push_back({v.value("suffix", std::string()), v.value("symbol", false), v.value("pattern", std::string())});
  return out;
}

template <typename T>
T PerNumber(const nlohmann::json& entry, const char* listKey, const char* oneKey, size_t index, T fallback) {
  if (auto list = entry.find(listKey); list != entry.end()) {
    if (!list->is_array() || index >= list->size()) throw std::runtime_error(std::string("\"") + listKey + "\" is too short");
    return list->at(index).get<T>();
  }
  return entry.contains(oneKey) ? entry.at(oneKey).get<T>() : fallback;
}

Bitmap DrawOne(const nlohmann::json& entry, const std::string& name, size_t index, int number, const Variant& variant,
               int size) {
  std::string art = entry.value("art", std::string("placeholder"));
  Color color = PerNumber<Color>(entry, "colors", "color", index, ArtPainter::ColorFromName(name));
  std::string symbolName = PerNumber<std::string>(entry, "symbols", "symbol", index, "");
  ArtPainter::Symbol symbol = variant.symbol ? ArtPainter::SymbolNamed(symbolName) : ArtPainter::Symbol::None;
  std::string patternName = variant.pattern.empty() ? entry.value("pattern", std::string()) : variant.pattern;
  Bitmap out(size, size);
  if (art == "ball") {
    ArtPainter::Ball(out, color, symbol, ArtPainter::PatternNamed(patternName), static_cast<uint32_t>(number));
  } else if (art == "ring") {
    ArtPainter::Ring(out, color, symbol, ArtPainter::PatternNamed(patternName));
  } else if (art == "dot") {
    ArtPainter::Dot(out, color);
  } else if (art == "placeholder") {
    std::string label = entry.contains("label") ? Expand(entry.at("label").get<std::string>(), number) : DefaultLabel(name);
    ArtPainter::Placeholder(out, color, label);
  } else {
    throw std::runtime_error("unknown art \"" + art + "\"");
  }
  return out;
}

void DrawEntry(const nlohmann::json& entry, const nlohmann::json& recipe, int defaultSize,
               std::vector<SpriteAtlas::Picture>& out) {
  std::vector<std::string> names;
  if (entry.contains("names")) {
    names = entry.at("names").get<std::vector<std::string>>();
  } else {
    names.push_back(entry.at("name").get<std::string>());
  }
  int from = entry.value("from", 0), to = entry.value("to", from);
  bool ranged = entry.contains("from");
  if (to < from || to - from > kMaxRange) throw std::runtime_error("bad range");
  int size = entry.value("size", defaultSize);
  if (size <= 0 || size > kMaxSize) throw std::runtime_error("bad size");
  Vec2 pivot = entry.contains("pivot") ? entry.at("pivot").get<Vec2>() : Vec2{0.5f, 0.5f};
  std::vector<Variant> variants = VariantsOf(entry, recipe);
  // All or nothing: a bad entry adds no picture.
  std::vector<SpriteAtlas::Picture> drawn;
  for (const std::string& pattern : names)
    for (int n = from; n <= to; ++n) {
      std::string base = ranged ? Expand(pattern, n) : pattern;
      for (const Variant& v : variants) {
        std::string name = base + v.suffix;
        drawn.push_back({name, DrawOne(entry, name, static_cast<size_t>(n - from), n, v, size), pivot});
      }
    }
  for (auto& picture : drawn) out.push_back(std::move(picture));
}
}  // namespace

std::vector<SpriteAtlas::Picture> AtlasRecipe::Draw(const nlohmann::json& recipe, std::string_view path) {
  std::vector<SpriteAtlas::Picture> pictures;
  int size = recipe.value("size", 64);
  auto sprites = recipe.find("sprites");
  if (sprites == recipe.end() || !sprites->is_array()) {
    Log::Error("Atlas recipe \"{}\" has no \"sprites\" list", path);
    return pictures;
  }
  for (size_t i = 0; i < sprites->size(); ++i) {
    try {
      DrawEntry(sprites->at(i), recipe, size, pictures);
    } catch (const std::exception& e) {
      Log::Error("Atlas recipe \"{}\": entry {} skipped: {}", path, i, e.what());
    }
  }
  return pictures;
}

std::shared_ptr<SpriteAtlas> AtlasRecipe::Build(std::string path, const nlohmann::json& recipe) {
  float ppu = recipe.is_object() ? recipe.value("pixelsPerUnit", 100.0f) : 100.0f;
  if (!recipe.is_object()) {
    Log::Error("Atlas recipe \"{}\" is not an object", path);
    return SpriteAtlas::Pack(std::move(path), {}, ppu);
  }
  auto pictures = Draw(recipe, path);
  return SpriteAtlas::Pack(std::move(path), std::move(pictures), ppu);
}

}  // namespace engine
