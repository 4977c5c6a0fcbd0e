#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/TypeName.h"

namespace qb {

// The utility library's component singleton: T lives on a persistent holder object named
// "<type name>_holder", found among the active objects or made on first use of I(). Init runs
// when the component first runs (before its first frame), DeInit when it is destroyed. No lock
// and no quitting flag: if the holder is destroyed, the next I() makes a new one.
template <class T>
class HolderSingleton : public engine::Component {
 public:
  static T* I() {
    if (!sInst_) {
      if (!engine::Engine::Instance()) {
        engine::Log::Error("{}: no engine is running, so no holder can be made", TypeName<T>());
        return nullptr;
      }
      std::string name = TypeName<T>() + "_holder";
      engine::GameObject* holder = engine::GameObject::Find(name);
      if (!holder) {
        holder = engine::GameObject::Create(name);
        engine::GameObject::DontDestroyOnLoad(holder);
      }
      T* component = holder->GetComponent<T>();
      sInst_ = component ? component : holder->AddComponent<T>();
    }
    return sInst_.Get();
  }

 protected:
  virtual void Init() = 0;
  virtual void DeInit() {}
  // Nothing calls it; kept as the hook the library offers.
  virtual void OnUpdate() {}

  void Start() override { Init(); }
  void OnDestroy() override { DeInit(); }

 private:
  static inline engine::Handle<T> sInst_;
};

}  // namespace qb
