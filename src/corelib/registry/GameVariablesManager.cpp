/*
 * Owns the variable asset and indexes it by name with pointers into the asset's own list. Set and
 * change both look up the variable, alter it and pass through Notify, which calls the listeners of
 * that name. Listeners live in a separate map, so one can be registered for a name that has no
 * variable.
 */
#include "corelib/registry/GameVariablesManager.h"

namespace qb {

void GameVariablesManager::RuntimeInitWhenEngineStart() {
  if (auto* manager = GetInstance()) manager->InitWhenEngineStart();
}

void GameVariablesManager::InitWhenEngineStart() { InitWithAsset(GameVariablesAsset::GetData()); }

void GameVariablesManager::InitWithAsset(std::unique_ptr<GameVariablesAsset> asset) {
  mSrcData_ = std::move(asset);
  // A new asset drops all listeners, so they must be registered after this call. Calling InitData
  // alone resets the values but keeps the listeners.
  mDataChangedActionDic_.clear();
  InitData();
}

void GameVariablesManager::InitData() {
  mDataDic_.clear();
  if (!mSrcData_) return;
  // Taken by reference because the index stores the address of each element; adding to or removing
  // from the list afterwards would leave those pointers dangling until InitData runs again.
  for (auto& variable : mSrcData_->mDatas_) {
    variable.ResetToDefaultValue();
    mDataDic_[variable.mName_] = &variable;
  }
}

bool GameVariablesManager::SetVariableValue(const std::string& name, int v) {
  GameVariable* variable = GetGameVariable(name);
  if (variable) variable->SetValue(v);
  // Listeners are called even when the new value equals the old one. An unknown name gives false
  // and calls none.
  return Notify(name, variable);
}

bool GameVariablesManager::ChangeVariableValue(const std::string& name, int v) {
  GameVariable* variable = GetGameVariable(name);
  // The amount is added: 10 changed by -3 becomes 7, and listeners receive 7, not -3.
  if (variable) variable->ChangeValue(v);
  return Notify(name, variable);
}

bool GameVariablesManager::Notify(const std::string& name, GameVariable* variable) {
  if (!variable) return false;
  auto it = mDataChangedActionDic_.find(name);
  if (it != mDataChangedActionDic_.end()) it->second.Invoke(name, variable->GetValue());
  return true;
}

int GameVariablesManager::GetVariableValue(const std::string& name) const {
  GameVariable* variable = GetGameVariable(name);
  // A variable may really hold 0, so use GetGameVariable to tell that from an unknown name.
  return variable ? variable->GetValue() : 0;
}

GameVariable* GameVariablesManager::GetGameVariable(const std::string& n) const {
  auto it = mDataDic_.find(n);
  return it == mDataDic_.end() ? nullptr : it->second;
}

void GameVariablesManager::ResetAllVariableValue() {
  if (!mSrcData_) return;
  for (auto& variable : mSrcData_->mDatas_) variable.ResetToDefaultValue();
}

GameVariablesManager::ChangedEvent::Token GameVariablesManager::RegisterVariableChangedCallback(const std::string& name,
                                                                                                ChangedEvent::Listener cb) {
  return mDataChangedActionDic_[name].Add(std::move(cb));
}

void GameVariablesManager::UnRegisterVariableChangedCallback(const std::string& name, std::optional<ChangedEvent::Token> cb) {
  auto it = mDataChangedActionDic_.find(name);
  if (it == mDataChangedActionDic_.end()) return;
  if (cb) it->second.Remove(*cb);
  if (!cb || it->second.Count() == 0) mDataChangedActionDic_.erase(it);
}

}  // namespace qb
