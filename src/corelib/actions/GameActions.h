#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corelib/actions/GameAction.h"

namespace qb {

// The asset of named tween actions, a JSON resource:
//   { "m_Actions": [ { "m_Name", "m_Description",
//                      "m_Action": { "ignoreTimeScale_", "loopTime_", "loopType_",
//                                    "tweenList_": [ { "$type": "Action_Transform_Move", ... } ] } } ] }
// Eases, loop kinds and haptic kinds are stored by their numbers.
class GameActions {
 public:
  static constexpr const char* DataFilePath = "Resources/ZelCoreExData";
  static constexpr const char* DataFileName = "GameActions.asset";
  // "ZelCoreExData/GameActions".
  static std::string ResourcePath();
  // The shipped asset; none when it is missing or malformed (logged).
  static std::shared_ptr<GameActions> getData();
  // Throws DocumentReader::DocumentError naming the bad member.
  static GameActions FromJson(const nlohmann::json& document);

  std::vector<std::shared_ptr<GameAction>> m_Actions;
};

}  // namespace qb
