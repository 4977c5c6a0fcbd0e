#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/Singleton.h"

namespace qb {

// One back-key action and the object that registered it.
struct BackKeyAction {
  engine::Handle<engine::GameObject> mSceneObject_;
  std::function<void()> mAction_;
};

// Routes the back key (Escape) to the most recently registered action, once on the frame the
// key goes down, while its owner is alive. An owner pops its own topmost entry, so windows that
// close out of order never leave a dead entry on top.
class GameBackKeyManager : public Singleton<GameBackKeyManager> {
 public:
  void PushBackKeyAction(engine::GameObject* go, std::function<void()> action);
  // Removes the owner's topmost entry, or the top entry when the owner has none.
  void PopBackKeyAction(const engine::GameObject* owner = nullptr);
  void ClearAllKeyAction() { mRegisteredActionStack_.clear(); }
  size_t Count() const { return mRegisteredActionStack_.size(); }

 protected:
  void Update() override;

 private:
  std::vector<BackKeyAction> mRegisteredActionStack_;
};

}  // namespace qb
