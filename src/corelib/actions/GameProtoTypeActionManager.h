#pragma once
#include <map>
#include <memory>
#include <string>

#include "corelib/actions/ActionBase.h"
#include "foundation/SingletonHideInHierarchy.h"

namespace qb {

// The element kinds by their editor menu labels, for authoring tools; the game never reads it.
class GameProtoTypeActionManager : public SingletonHideInHierarchy<GameProtoTypeActionManager> {
 public:
  using createActionDelegate = std::unique_ptr<ActionBase> (*)();
  // Sets the entry of that name, replacing one that exists.
  void RegistGameAction(const std::string& actionName, createActionDelegate create) { registGameActionCreateDic_[actionName] = create; }
  const std::map<std::string, createActionDelegate>& GetRegistGameActionCreateDic() const { return registGameActionCreateDic_; }

 private:
  std::map<std::string, createActionDelegate> registGameActionCreateDic_;
};

}  // namespace qb
