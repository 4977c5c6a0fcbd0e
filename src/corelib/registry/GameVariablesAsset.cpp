/*
 * Builds the variable list from JSON, giving either a complete list or null. Order and duplicate
 * names are kept as they stand in the document.
 */
#include "corelib/registry/GameVariablesAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace qb {

std::unique_ptr<GameVariablesAsset> GameVariablesAsset::GetData() {
  auto document = engine::Resources::LoadJson("ZelCoreExData/GameVariablesData");
  return document ? FromJson(*document) : nullptr;
}

std::unique_ptr<GameVariablesAsset> GameVariablesAsset::FromJson(const nlohmann::json& document) {
  try {
    auto asset = std::make_unique<GameVariablesAsset>();
    // One field of the wrong type throws and discards the variables read so far as well; absent
    // fields take defaults instead.
    for (const auto& row : document.at("mDatas_")) {
      // The constructor also sets the current value, so a default of 5 starts at 5.
      GameVariable variable(row.value("mName_", std::string()), row.value("mDefaultValue_", 0),
                            static_cast<GameVariable::GameVariableType>(row.value("mType_", 0)));
      variable.mDescription_ = row.value("mDescription_", std::string());
      asset->mDatas_.push_back(std::move(variable));
    }
    return asset;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("GameVariablesData is not a list of variables: {}", error.what());
    return nullptr;
  }
}

// Compares names only; value and type play no part.
bool GameVariablesAsset::CheckVariableExist(const GameVariable& d) const {
  for (const auto& variable : mDatas_)
    if (variable.mName_ == d.mName_) return true;
  return false;
}

}  // namespace qb
