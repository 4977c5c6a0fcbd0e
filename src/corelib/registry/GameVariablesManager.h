#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corelib/registry/GameVariablesAsset.h"
#include "engine/core/Event.h"
#include "foundation/Singleton.h"

namespace qb {

// The game's named integers, from the variables asset, with listeners per name that hear every
// set or change as (name, new value).
class GameVariablesManager : public Singleton<GameVariablesManager> {
 public:
  using ChangedEvent = engine::Event<const std::string&, int>;

  // Hooked to run once after the first scene has loaded.
  static void RuntimeInitWhenEngineStart();
  void InitWhenEngineStart();
  // Tests and tools: start from a given asset instead of the resources'.
  void InitWithAsset(std::unique_ptr<GameVariablesAsset> asset);
  void InitData();

  bool SetVariableValue(const std::string& name, int v);
  bool ChangeVariableValue(const std::string& name, int v);
  // 0 for a name without entry.
  int GetVariableValue(const std::string& name) const;
  GameVariable* GetGameVariable(const std::string& n) const;
  // Back to the defaults, without calling listeners.
  void ResetAllVariableValue();
  void Reset() { ResetAllVariableValue(); }

  ChangedEvent::Token RegisterVariableChangedCallback(const std::string& name, ChangedEvent::Listener cb);
  // Removes one listener (the entry goes with its last one), or every listener of the name
  // without a token.
  void UnRegisterVariableChangedCallback(const std::string& name, std::optional<ChangedEvent::Token> cb = std::nullopt);
  void UnRegisterAllVariableChangedCallback() { mDataChangedActionDic_.clear(); }

 private:
  bool Notify(const std::string& name, GameVariable* variable);

  std::unique_ptr<GameVariablesAsset> mSrcData_;
  std::map<std::string, GameVariable*, std::less<>> mDataDic_;
  std::map<std::string, ChangedEvent, std::less<>> mDataChangedActionDic_;
};

}  // namespace qb
