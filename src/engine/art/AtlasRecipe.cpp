/*
 * Turns a JSON recipe into a list of named square pictures. Draw checks the top level, then
 * DrawEntry multiplies each entry out over its names, numbers and variants, and DrawOne paints
 * every combination with ArtPainter. The helpers throw on a bad entry, and Draw turns the
 * exception into an error text that says which entry failed. The first failure ends the run, and
 * the pictures made so far are dropped.
 */
#include "engine/art/AtlasRecipe.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/art/ArtPainter.h"
#include "engine/io/JsonMath.h"

namespace engine {

namespace {
// Limits to - from, so a range may hold up to 1001 numbers.
constexpr int kMaxRange = 1000;
// Limits the side in pixels after scaling.
constexpr int kMaxSize = 1024;

// A key that DrawEntry or DrawOne reads must also be listed here, or entries using it are
// rejected. The check makes a misspelt key an error instead of a silent default.
const std::set<std::string> kEntryKeys = {"name",    "names",    "from",   "to",     "art",     "size",
                                          "pivot",   "variants", "color",  "colors", "symbol",  "symbols",
                                          "pattern", "patterns", "dashes", "seed"};

std::string Expand(std::string text, int number) {
  const std::string digits = std::to_string(number);
  // The search resumes after the inserted digits. "a{0}b{0}" with 12 becomes "a12b12"; text
  // without the placeholder comes back unchanged.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + digits.size()))
    text.replace(at, 3, digits);
  return text;
}

struct Variant {
  std::string suffix;
  // These defaults serve the single plain variant of an entry without "variants", which keeps its
  // symbol and pattern.
  bool symbol = true;
  bool pattern = true;
};

std::vector<Variant> VariantsOf(const nlohmann::json& entry, const nlohmann::json& recipe) {
  if (!entry.contains("variants")) return {Variant{}};
  std::string set = entry.at("variants").get<std::string>();
  const nlohmann::json* list = nullptr;
  if (auto sets = recipe.find("variantSets"); sets != recipe.end() && sets->contains(set)) list = &sets->at(set);
  if (!list || !list->is_array()) throw std::runtime_error("unknown variant set \"" + set + "\"");
  std::vector<Variant> out;
  // A listed variant drops whatever it does not switch on, the reverse of the struct's defaults.
  // An empty list is accepted and makes the entry yield no pictures.
  for (const auto& v : *list)
    out.push_back({v.value("suffix", std::string()), v.value("symbol", false), v.value("pattern", false)});
  return out;
}

// Picks the value for one number of a range: the list wins over the single value, and the fallback
// serves when neither key is present. The index counts from the start of the range, so with "from"
// 3 the number 5 reads element 2. A longer list is fine; a shorter one throws.
template <typename T>
T PerNumber(const nlohmann::json& entry, const char* listKey, const char* oneKey, size_t index, T fallback) {
  if (auto list = entry.find(listKey); list != entry.end()) {
    if (!list->is_array() || index >= list->size()) throw std::runtime_error(std::string("\"") + listKey + "\" is too short");
    return list->at(index).get<T>();
  }
  return entry.contains(oneKey) ? entry.at(oneKey).get<T>() : fallback;
}

ArtPainter::Symbol SymbolOf(const std::string& name) {
  ArtPainter::Symbol symbol = ArtPainter::SymbolNamed(name);
  // SymbolNamed gives None for unknown names too, so only an empty name may mean no symbol; even
  // "none" is rejected.
  if (!name.empty() && symbol == ArtPainter::Symbol::None) throw std::runtime_error("unknown symbol \"" + name + "\"");
  return symbol;
}

ArtPainter::Pattern PatternOf(const std::string& name) {
  ArtPainter::Pattern pattern = ArtPainter::PatternNamed(name);
  if (!name.empty() && pattern == ArtPainter::Pattern::None) throw std::runtime_error("unknown pattern \"" + name + "\"");
  return pattern;
}

Bitmap DrawOne(const nlohmann::json& entry, size_t index, int number, const Variant& variant, int size) {
  std::string art = entry.value("art", std::string());
  Color color = PerNumber<Color>(entry, "colors", "color", index, Color::White());
  ArtPainter::Symbol symbol = SymbolOf(PerNumber<std::string>(entry, "symbols", "symbol", index, ""));
  ArtPainter::Pattern pattern = PatternOf(PerNumber<std::string>(entry, "patterns", "pattern", index, ""));
  int dashes = PerNumber<int>(entry, "dashes", "dashes", index, 0);
  // Variants only take away, and they do so after the names were checked, so a bad name is
  // reported even for a variant that would drop it.
  if (!variant.symbol) symbol = ArtPainter::Symbol::None;
  // Dashes go with the pattern, leaving a whole ring; the comma puts both assignments under the
  // if.
  if (!variant.pattern) pattern = ArtPainter::Pattern::None, dashes = 0;
  Bitmap out(size, size);
  if (art == "ball") {
    // Adding the number gives each ball of a range its own seed: seed 10 and number 3 give 13.
    // Variants of one number share it, so their speckles match.
    ArtPainter::Ball(out, color, symbol, pattern, entry.value("seed", 0u) + static_cast<uint32_t>(number));
  } else if (art == "ring") {
    ArtPainter::Ring(out, color, symbol, dashes);
  } else if (art == "dot") {
    ArtPainter::Dot(out, color);
  } else {
    throw std::runtime_error("unknown art \"" + art + "\" (expected \"ball\", \"ring\" or \"dot\")");
  }
  return out;
}

void DrawEntry(const nlohmann::json& entry, const nlohmann::json& recipe, int defaultSize, double scale,
               std::vector<SpriteAtlas::Picture>& out) {
  if (!entry.is_object()) throw std::runtime_error("it is not an object");
  for (const auto& [key, value] : entry.items())
    if (!kEntryKeys.count(key)) throw std::runtime_error("unknown key \"" + key + "\"");
  std::vector<std::string> names;
  if (entry.contains("names")) {
    names = entry.at("names").get<std::vector<std::string>>();
  } else {
    names.push_back(entry.at("name").get<std::string>());
  }
  // With neither key both ends are 0 and the loop below runs once, with the name taken literally.
  // "from" alone makes a range of one number, whose name is still expanded.
  int from = entry.value("from", 0), to = entry.value("to", from);
  bool ranged = entry.contains("from");
  if (to < from || to - from > kMaxRange) throw std::runtime_error("bad range");
  // Scaling comes before rounding and the limit check: size 33 at scale 0.5 is 16.5, which rounds
  // to 17.
  int size = static_cast<int>(std::lround(entry.value("size", defaultSize) * scale));
  if (size <= 0 || size > kMaxSize) throw std::runtime_error("bad size");
  Vec2 pivot = entry.contains("pivot") ? entry.at("pivot").get<Vec2>() : Vec2{0.5f, 0.5f};
  std::vector<Variant> variants = VariantsOf(entry, recipe);
  // Two names, numbers 1 to 3 and two variants make 12 pictures. The numbers restart for each
  // name, so all names share the same per-number lists.
  for (const std::string& pattern : names)
    for (int n = from; n <= to; ++n) {
      std::string base = ranged ? Expand(pattern, n) : pattern;
      for (const Variant& v : variants)
        out.push_back({base + v.suffix, DrawOne(entry, static_cast<size_t>(n - from), n, v, size), pivot});
    }
}

// The name an error message gives an entry: its name, else its position.
std::string Describe(const nlohmann::json& entry, size_t index) {
  // The entry may be the malformed thing being reported, so its shape is tested before the name is
  // read. Positions count from 0.
  if (entry.is_object() && entry.contains("name") && entry.at("name").is_string())
    return "\"" + entry.at("name").get<std::string>() + "\"";
  return "number " + std::to_string(index);
}
}  // namespace

std::optional<std::vector<SpriteAtlas::Picture>> AtlasRecipe::Draw(const nlohmann::json& recipe, double scale,
                                                                   std::string& error) {
  auto sprites = recipe.is_object() ? recipe.find("sprites") : recipe.end();
  if (!recipe.is_object() || sprites == recipe.end() || !sprites->is_array()) {
    error = "the recipe has no \"sprites\" list";
    return std::nullopt;
  }
  for (const auto& [key, value] : recipe.items())
    if (key != "size" && key != "variantSets" && key != "sprites") {
      error = "unknown key \"" + key + "\" (expected \"size\", \"variantSets\" and \"sprites\")";
      return std::nullopt;
    }
  // Written as a negation so that NaN is refused as well.
  if (!(scale > 0)) {
    error = "the scale is not above 0";
    return std::nullopt;
  }
  std::vector<SpriteAtlas::Picture> pictures;
  const int size = recipe.value("size", 64);
  for (size_t i = 0; i < sprites->size(); ++i) {
    try {
      DrawEntry(sprites->at(i), recipe, size, scale, pictures);
    } catch (const std::exception& e) {
      error = "entry " + Describe(sprites->at(i), i) + ": " + e.what();
      return std::nullopt;
    }
  }
  return pictures;
}

}  // namespace engine
