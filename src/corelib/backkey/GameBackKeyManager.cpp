/*
 * Keeps back-key actions as a stack and runs the top one when Escape goes down; running an action
 * does not remove it.
 */
#include "corelib/backkey/GameBackKeyManager.h"

#include "engine/input/Input.h"

namespace qb {

void GameBackKeyManager::PushBackKeyAction(engine::GameObject* go, std::function<void()> action) {
  mRegisteredActionStack_.push_back({go, std::move(action)});
}

void GameBackKeyManager::PopBackKeyAction(const engine::GameObject* owner) {
  if (mRegisteredActionStack_.empty()) return;
  if (owner)
    for (auto it = mRegisteredActionStack_.rbegin(); it != mRegisteredActionStack_.rend(); ++it)
      if (it->mSceneObject_.Id() == owner->Id()) {
        // A reverse iterator's base() lies one past its element. For a match at index 1, it.base()
        // is index 2 and next(it).base() is index 1, the entry to erase.
        mRegisteredActionStack_.erase(std::next(it).base());
        return;
      }
  mRegisteredActionStack_.pop_back();
}

void GameBackKeyManager::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || mRegisteredActionStack_.empty()) return;
  // A copy: the action may push or pop entries.
  BackKeyAction top = mRegisteredActionStack_.back();
  if (top.mSceneObject_ && top.mAction_) top.mAction_();
}

}  // namespace qb
