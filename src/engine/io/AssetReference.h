#pragma once
#include <string>

namespace engine {

// A stored reference to one asset of the catalogue by its GUID (32 hexadecimal digits), as
// registers and data assets hold them; empty when it names nothing.
struct AssetReference {
  std::string guid;

  bool IsSet() const { return !guid.empty(); }
  bool operator==(const AssetReference&) const = default;
};

}  // namespace engine
