/*
 * Reads the global configuration through ConfigReader::ReadAsset, which creates the object, calls
 * Read and returns nullptr if a member does not fit. Default items are appended, so Read expects a
 * fresh object.
 */
#include "services/data/GlobalGameConfig.h"

#include "services/data/ConfigReader.h"

namespace qb {

std::shared_ptr<GlobalGameConfig> GlobalGameConfig::FromDataAsset(const engine::DataAsset& asset) {
  return ConfigReader::ReadAsset<GlobalGameConfig>(asset);
}

void GlobalGameConfig::Read(const nlohmann::json& document) {
  // The fallback is the field's own value, so a fresh object without this member keeps 800.
  _maxLevelCount = ConfigReader::Int(document, "_maxLevelCount", _maxLevelCount, "");
  _mainMusic = ConfigReader::Reference(document, "_mainMusic", "");
  _battleMusic = ConfigReader::Reference(document, "_battleMusic", "");
  const auto& items = ConfigReader::Array(document, "_defaultItems", "");
  for (size_t i = 0; i < items.size(); ++i)
    _defaultItems.push_back(ItemMeta::FromJson(items[i], ConfigReader::At("_defaultItems", i)));
  mSound_Element3MatchAudio_ = ConfigReader::Reference(document, "mSound_Element3MatchAudio_", "");
}

}  // namespace qb
