#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corelib/registry/GameVariable.h"

namespace qb {

// The editor-made list of game variables: "ZelCoreExData/GameVariablesData" among the resources,
// {"mDatas_": [{"mName_", "mDefaultValue_", "mType_", "mDescription_"}, ...]}.
class GameVariablesAsset {
 public:
  static constexpr std::string_view DataFilePath = "Resources/ZelCoreExData";
  static constexpr std::string_view DataFileName = "GameVariablesData.asset";

  // Null when the document is missing or not a list of variables (logged).
  static std::unique_ptr<GameVariablesAsset> GetData();
  static std::unique_ptr<GameVariablesAsset> FromJson(const nlohmann::json& document);
  bool CheckVariableExist(const GameVariable& d) const;

  std::vector<GameVariable> mDatas_;
};

}  // namespace qb
