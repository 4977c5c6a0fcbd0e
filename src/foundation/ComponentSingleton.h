#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/TypeName.h"

#include <mutex>

namespace qb::detail {

// The rules shared by Singleton<T> and SerializableSingleton<T>: one instance of component T on
// a host object of its own, "(singleton) <type name>", made on first use under a per-type lock
// and kept across scene loads. GetInstance answers none once the run is quitting, and for good
// once the instance was destroyed without Destory. (Only the instance's own destruction counts:
// a stray component of type T placed in a scene may be destroyed without disabling the
// singleton.)
template <class T>
class ComponentSingleton : public engine::Component {
 public:
  static T* GetInstance() {
    if (applicationIsQuitting_ || RunIsEnding()) return nullptr;
    // The live instance needs no lock: only making one does.
    if (T* live = instance_.Get()) return live;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!instance_) {
      if (!engine::Engine::Instance()) {
        engine::Log::Error("{}: no engine is running, so no singleton can be made", TypeName<T>());
        return nullptr;
      }
      engine::GameObject* host = engine::GameObject::Create();
      instance_ = host->AddComponent<T>();  // T's Awake and OnEnable run inside
      host->SetName("(singleton) " + TypeName<T>());
      engine::GameObject::DontDestroyOnLoad(host);
    }
    return instance_.Get();
  }

  // An instance exists and has not been destroyed; never makes one.
  static bool IsInstantiated() { return static_cast<bool>(instance_); }
  // The live instance, never making one: none before the first use and while the run ends.
  static T* Existing() { return IsInstantiated() ? GetInstance() : nullptr; }

  // Tears the instance down (its component, at the end of the frame; the host object stays) so
  // that the next GetInstance builds a fresh one on a new host.
  void Destory() {
    engine::Destroy(this);
    instance_.Reset();
    activeDestory_ = true;
  }

  // For tests: forgets the instance and every flag, as at the start of a run. A live instance
  // is destroyed with its host first.
  static void ResetForTests() {
    if (T* live = instance_.Get()) {
      activeDestory_ = true;
      engine::DestroyImmediate(live->gameObject());
    }
    instance_.Reset();
    applicationIsQuitting_ = false;
    activeDestory_ = false;
  }

 protected:
  // Derived managers that override the destruction hook call this one.
  void OnDestroy() override {
    if (activeDestory_) {
      activeDestory_ = false;
      return;
    }
    if (this == instance_.Get() && !RunIsEnding()) applicationIsQuitting_ = true;
  }

 private:
  static bool RunIsEnding() {
    engine::Engine* engine = engine::Engine::Instance();
    return engine && engine->isQuitting();
  }

  static inline engine::Handle<T> instance_;
  static inline std::recursive_mutex lock_;
  static inline bool applicationIsQuitting_ = false;
  static inline bool activeDestory_ = false;
};

}  // namespace qb::detail
