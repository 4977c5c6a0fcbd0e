#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/AssetReference.h"
#include "engine/io/DataAsset.h"
#include "services/data/ItemMeta.h"

namespace qb {

// The game's global configuration asset ("GlobalGameConfig"): kept for the run; nothing reads
// its fields.
class GlobalGameConfig {
 public:
  static std::shared_ptr<GlobalGameConfig> FromDataAsset(const engine::DataAsset& asset);
  // Fields under their names; references are catalogue GUIDs.
  void Read(const nlohmann::json& document);

  int32_t _maxLevelCount = 800;
  engine::AssetReference _mainMusic;
  engine::AssetReference _battleMusic;
  std::vector<ItemMeta> _defaultItems;
  engine::AssetReference mSound_Element3MatchAudio_;
};

}  // namespace qb
