/*
 * Keeps two maps and a list of descriptions beside the action list of one asset held in memory.
 * InitFindDic rebuilds them from the asset, while adding, deleting and moving patch them in place,
 * so a change made directly to the asset's list needs a rebuild to show up here. The lookups by
 * name and description load nothing: they return null until the asset has come in through the
 * engine hook, SetGameActionsData or a getter that loads on demand. Edits stay in memory; nothing
 * here writes them out.
 */
#include "corelib/actions/GameActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace qb {

namespace {
// An unknown key gives null and, unlike operator[], adds no entry to the map.
template <typename Map>
std::shared_ptr<GameAction> Find(const Map& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}
}  // namespace

void GameActionManager::InstallOn(engine::Engine& engine) { engine.AddAfterFirstSceneHook(&GameActionManager::InitWhenEngineStart); }

void GameActionManager::InitWhenEngineStart() { GetInstance()->InitWhenGameActionRefresh(); }

void GameActionManager::InitWhenGameActionRefresh() {
  // A failed load gives null, which replaces the previous asset and leaves the lookups empty.
  m_GameActionsData = GameActions::getData();
  InitFindDic();
}

void GameActionManager::SetGameActionsData(std::shared_ptr<GameActions> data) {
  // Null is accepted and empties the lookups; the next getter that loads on demand then fetches
  // the asset through getData.
  m_GameActionsData = std::move(data);
  InitFindDic();
}

void GameActionManager::InitFindDic() {
  // Clearing comes before the null test, so entries of an earlier asset don't outlive it.
  m_GameActionFindByNameDic.clear();
  m_GameActionFindByDescriptionDic.clear();
  m_GameActionsDescription.clear();
  if (!m_GameActionsData) return;
  for (const auto& action : m_GameActionsData->m_Actions) {
    // Names and descriptions are judged separately. Given actions (A, x) and (A, y), the second is
    // logged as a repeated name and can't be found by A, yet is still found by y.
    if (m_GameActionFindByNameDic.count(action->m_Name))
      engine::Log::Info("GameAction 名称重复:{0}", action->m_Name);
    else
      m_GameActionFindByNameDic.emplace(action->m_Name, action);
    if (m_GameActionFindByDescriptionDic.count(action->m_Description)) {
      engine::Log::Info("GameAction 描述重复:{0}", action->m_Description);
    } else {
      m_GameActionFindByDescriptionDic.emplace(action->m_Description, action);
      m_GameActionsDescription.push_back(action->m_Description);
    }
  }
}

std::shared_ptr<GameAction> GameActionManager::GetActionByDescription(const std::string& des) const {
  return Find(m_GameActionFindByDescriptionDic, des);
}

std::shared_ptr<GameAction> GameActionManager::GetActionByName(const std::string& name) const {
  return Find(m_GameActionFindByNameDic, name);
}

bool GameActionManager::IsActionNameNotRegisted(const std::string& name) const { return !m_GameActionFindByNameDic.count(name); }

bool GameActionManager::IsActionDescriptionNotRegisted(const std::string& description) const {
  return !m_GameActionFindByDescriptionDic.count(description);
}

const std::vector<std::string>& GameActionManager::GetAllActionsDescription() {
  // An asset without actions counts as not loaded, so it is read again on each call, and an empty
  // one given to SetGameActionsData is replaced. The returned reference is to the member itself
  // and follows later edits.
  if (!m_GameActionsData || m_GameActionsData->m_Actions.empty()) InitWhenGameActionRefresh();
  return m_GameActionsDescription;
}

const std::shared_ptr<GameActions>& GameActionManager::GameActionsData() {
  if (!m_GameActionsData) InitWhenGameActionRefresh();
  return m_GameActionsData;
}

std::shared_ptr<GameAction> GameActionManager::AddGameAction(const std::string& name, const std::string& description,
                                                             const ActionSequence* sequence) {
  // Both keys must be free, or nothing changes at all. With that settled first, the two emplace
  // calls below can't meet an existing key.
  if (!m_GameActionsData || !IsActionNameNotRegisted(name) || !IsActionDescriptionNotRegisted(description)) return nullptr;
  auto action = sequence ? std::make_shared<GameAction>(name, description, *sequence) : std::make_shared<GameAction>(name, description);
  m_GameActionsData->m_Actions.push_back(action);
  m_GameActionFindByNameDic.emplace(name, action);
  m_GameActionFindByDescriptionDic.emplace(description, action);
  m_GameActionsDescription.push_back(description);
  return action;
}

size_t GameActionManager::IndexOf(const std::shared_ptr<GameAction>& action) const {
  if (!action || !m_GameActionsData) return std::string::npos;
  const auto& list = m_GameActionsData->m_Actions;
  // Compares pointers, so a different action with the same name is not a match.
  auto it = std::find(list.begin(), list.end(), action);
  return it == list.end() ? std::string::npos : static_cast<size_t>(it - list.begin());
}

void GameActionManager::DeleteAt(size_t index) {
  // IndexOf gives npos for an unknown action and also when there is no asset, so this test guards
  // the dereference below as well.
  if (index == std::string::npos) return;
  auto& list = m_GameActionsData->m_Actions;
  // This copy keeps the action alive while the maps and the list drop theirs, since its name and
  // description are still needed as keys.
  std::shared_ptr<GameAction> action = list[index];
  // An entry is erased only when it leads to this very action. If two actions are named A,
  // deleting the second by its description leaves the first one findable by name.
  if (GetActionByName(action->m_Name) == action) m_GameActionFindByNameDic.erase(action->m_Name);
  if (GetActionByDescription(action->m_Description) == action) m_GameActionFindByDescriptionDic.erase(action->m_Description);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < m_GameActionsDescription.size())
    m_GameActionsDescription.erase(m_GameActionsDescription.begin() + static_cast<std::ptrdiff_t>(index));
}

bool GameActionManager::DeleteGameActionByName(const std::string& name) {
  // An unknown name passes through as null, then npos, and DeleteAt does nothing.
  DeleteAt(IndexOf(GetActionByName(name)));
  return false;
}

bool GameActionManager::DeleteGameActionByDescription(const std::string& description) {
  DeleteAt(IndexOf(GetActionByDescription(description)));
  return false;
}

// Both indices must be valid for m_Actions, which the callers check. The maps need no update
// because they hold actions, not positions.
void GameActionManager::SwapAt(size_t a, size_t b) {
  auto& list = m_GameActionsData->m_Actions;
  std::swap(list[a], list[b]);
  if (a < m_GameActionsDescription.size() && b < m_GameActionsDescription.size())
    std::swap(m_GameActionsDescription[a], m_GameActionsDescription[b]);
}

bool GameActionManager::MoveUpGameActionByName(const std::string& name) {
  size_t index = IndexOf(GetActionByName(name));
  // The first action has nothing above it, and index - 1 would wrap around at 0.
  if (index != std::string::npos && index > 0) SwapAt(index, index - 1);
  return false;
}

bool GameActionManager::MoveDownGameActionByName(const std::string& name) {
  size_t index = IndexOf(GetActionByName(name));
  // With three actions, index 1 swaps with 2, while index 2 stays because 2 + 1 is not below 3.
  // The npos test is needed since npos + 1 wraps to 0 and would pass the size test.
  if (index != std::string::npos && index + 1 < m_GameActionsData->m_Actions.size()) SwapAt(index, index + 1);
  return false;
}

}  // namespace qb
