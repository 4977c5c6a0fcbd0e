#pragma once
#include <vector>

#include "engine/core/CallGuarded.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Sends one event kind (a handler interface of EventHandlers.h) to the components of an object.
// Handlers are collected before the first call, and each is called only while it is still
// alive and active and enabled, so a handler may destroy, deactivate or add components freely.
// A handler that throws is logged; the others still run.
//
//   ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(hit, [&](IPointerClickHandler* h) {
//     h->OnPointerClick(data);
//   });
class ExecuteEvents {
 public:
  // Calls every active, enabled handler of kind H on the object; false when it has none.
  template <typename H, typename Call>
  static bool Execute(GameObject* object, Call&& call) {
    if (!object) return false;
    std::vector<Handle<Component>> handlers;
    for (const auto& c : object->components())
      if (FastCast<H>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    for (const Handle<Component>& handle : handlers) {
      Component* c = handle.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      CallGuarded("An event handler", c, [&] { call(dynamic_cast<H*>(c)); });
    }
    return !handlers.empty();
  }

  // Sends to the nearest object, from this one upwards, with a handler of kind H; returns it
  // (nullptr when none).
  template <typename H, typename Call>
  static GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, call);
    return target;
  }

  // Whether the object has an active, enabled handler of kind H.
  template <typename H>
  static bool CanHandle(const GameObject* object) {
    if (!object) return false;
    for (const auto& c : object->components())
      if (FastCast<H>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
  }

  // The nearest object, this one or an ancestor, that can handle kind H; nullptr when none.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
      if (CanHandle<H>(o)) return o;
    return nullptr;
  }
};

}  // namespace engine
