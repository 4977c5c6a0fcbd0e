/*
 * Adds checked numbers, item kinds and asset references to the base document reader, reporting a
 * misfit through Fail with the member's path.
 */
#include "services/data/ConfigReader.h"

#include <algorithm>
#include <cctype>

namespace qb {

int32_t ConfigReader::Int(const nlohmann::json& parent, const char* key, int32_t fallback, const std::string& where) {
  auto it = parent.find(key);
  if (it == parent.end()) return fallback;
  // A number written as 2.0 is refused because it is stored as floating point, and 2147483648
  // because it is one above the 32-bit maximum.
  if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX) Fail(Join(where, key), "expected a whole number");
  return it->get<int32_t>();
}

ItemType ConfigReader::Item(const nlohmann::json& parent, const char* key, const std::string& where) {
  // A missing member counts as kind 0 and goes through the same range check.
  int32_t kind = Int(parent, key, 0, where);
  if (kind < static_cast<int32_t>(ItemType::Golds) || kind > static_cast<int32_t>(ItemType::GoldCardBag))
    Fail(Join(where, key), "expected an item kind from 0 to 6");
  return static_cast<ItemType>(kind);
}

engine::AssetReference ConfigReader::Reference(const nlohmann::json& parent, const char* key,
                                               const std::string& where) {
  std::string guid = Text(parent, key, "", where);
  // The unsigned char parameter matters: isxdigit is undefined for negative char values.
  bool hex = std::all_of(guid.begin(), guid.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!guid.empty() && (guid.size() != 32 || !hex)) Fail(Join(where, key), "expected a GUID of 32 hexadecimal digits");
  return {guid};
}

}  // namespace qb
