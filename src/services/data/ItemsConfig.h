#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "engine/io/DataAsset.h"
#include "services/data/ItemConfigData.h"

namespace qb {

// The item icons ("ItemsConfig"): kept for the run.
class ItemsConfig {
 public:
  static std::shared_ptr<ItemsConfig> FromDataAsset(const engine::DataAsset& asset);
  void Read(const nlohmann::json& document);

  std::vector<ItemConfigData> _datas;
};

}  // namespace qb
