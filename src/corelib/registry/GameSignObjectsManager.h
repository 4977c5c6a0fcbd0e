#pragma once
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

namespace qb {

// Live scene objects by sign name, so code can find marked objects.
class GameSignObjectsManager : public Singleton<GameSignObjectsManager> {
 public:
  // Without allowOverwrite a name already bound keeps its object (false); otherwise the name is
  // (re)bound (true).
  bool SignSceneObject(const std::string& signName, engine::GameObject* obj, bool allowOverwrite);
  engine::GameObject* GetSignedObject(const std::string& signName) const;
  void UnsignSceneObject(const std::string& name);
  // Forgets the name only while it is bound to obj: a second object refused under a name must
  // not take the first one's name away when it goes.
  void UnsignSceneObject(const std::string& name, const engine::GameObject* obj);
  int SignSceneObejctCount() const { return static_cast<int>(mSignedObjects_.size()); }

 private:
  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> mSignedObjects_;
};

}  // namespace qb
