#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corelib/actions/GameAction.h"
#include "corelib/actions/GameActions.h"
#include "foundation/SingletonHideInHierarchy.h"

namespace engine {
class Engine;
}

namespace qb {

// The registry of tween actions, found by name or by description (the first action in the asset
// that has it). Filled once the first scene has loaded (InitWhenEngineStart), before the first
// windows start, so they can play their entry.
class GameActionManager : public SingletonHideInHierarchy<GameActionManager> {
 public:
  // Hooks the filling into the engine's after-first-scene step.
  static void InstallOn(engine::Engine& engine);
  static void InitWhenEngineStart();
  // Loads the asset and rebuilds the lookups.
  void InitWhenGameActionRefresh();

  std::shared_ptr<GameAction> GetActionByDescription(const std::string& des) const;
  std::shared_ptr<GameAction> GetActionByName(const std::string& name) const;
  bool IsActionNameNotRegisted(const std::string& name) const;
  bool IsActionDescriptionNotRegisted(const std::string& description) const;
  // Reloads first when no asset or an empty one is loaded.
  const std::vector<std::string>& GetAllActionsDescription();
  // Loaded first when missing.
  const std::shared_ptr<GameActions>& GameActionsData();

  // Editing (authoring tools).
  std::shared_ptr<GameAction> AddGameAction(const std::string& name, const std::string& description, const ActionSequence* sequence);
  bool DeleteGameActionByName(const std::string& name);
  bool DeleteGameActionByDescription(const std::string& description);
  bool MoveUpGameActionByName(const std::string& name);
  bool MoveDownGameActionByName(const std::string& name);

  // Uses this asset instead of the shipped one (tests and tools).
  void SetGameActionsData(std::shared_ptr<GameActions> data);

 private:
  void InitFindDic();
  void DeleteAt(size_t index);
  // Index in the asset's list, or npos.
  size_t IndexOf(const std::shared_ptr<GameAction>& action) const;
  void SwapAt(size_t a, size_t b);

  std::shared_ptr<GameActions> m_GameActionsData;
  std::map<std::string, std::shared_ptr<GameAction>> m_GameActionFindByNameDic;
  std::map<std::string, std::shared_ptr<GameAction>> m_GameActionFindByDescriptionDic;
  std::vector<std::string> m_GameActionsDescription;
};

}  // namespace qb
