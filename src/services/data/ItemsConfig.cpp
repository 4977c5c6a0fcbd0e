/*
 * Reads the list of item icons through ConfigReader::ReadAsset. One entry that does not fit fails
 * the whole asset, and entries are appended, so Read expects a fresh object.
 */
#include "services/data/ItemsConfig.h"

#include "services/data/ConfigReader.h"

namespace qb {

std::shared_ptr<ItemsConfig> ItemsConfig::FromDataAsset(const engine::DataAsset& asset) {
  return ConfigReader::ReadAsset<ItemsConfig>(asset);
}

void ItemsConfig::Read(const nlohmann::json& document) {
  const auto& datas = ConfigReader::Array(document, "_datas", "");
  for (size_t i = 0; i < datas.size(); ++i)
    _datas.push_back(ItemConfigData::FromJson(datas[i], ConfigReader::At("_datas", i)));
}

}  // namespace qb
