#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

namespace qb {

// Reads CBOR into a JSON value, as nlohmann::json::from_cbor does, but inserts each object
// member at the end of its object when the members arrive in key order (as every document
// nlohmann writes has them): a map of thousands of entries then costs no tree searches.
class CborDocument {
 public:
  // None when the bytes are not one complete CBOR value.
  static std::optional<nlohmann::json> Parse(std::span<const uint8_t> bytes);
};

}  // namespace qb
