#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Dictionary.h"

namespace qb {

// The window manager's refresh-event bus: scene objects subscribe callbacks to named groups, and
// a broadcast sends one string to every subscriber of a group. Groups and their subscribers keep
// the order in which they were first added; a destroyed subscriber is never called and is
// pruned after the broadcast that finds it.
class UIRefreshEvents {
 public:
  using Listener = std::function<void(const std::string&)>;
  // One subscriber's listeners in one group; a listener added twice runs twice.
  using UIElementRefreshEvent = engine::Event<const std::string&>;

  void Register(engine::GameObject* obj, Listener func, const std::string& eventGroupName);
  // Removes the object from every group.
  void Unregister(const engine::GameObject* eventOwnerObj);
  void Unregister(const std::string& eventGroupName);
  // Calls the group's subscribers in order, over the subscribers the group had when the
  // broadcast began (one that leaves the group meanwhile is skipped). A throwing listener skips
  // the rest of its object's listeners, is logged as a warning, and the next object runs.
  void Invoke(const std::string& invokeParameter, const std::string& targetEventGroupName);

  // The objects subscribed to a group (dead ones included until a broadcast prunes them).
  size_t SubscriberCount(const std::string& eventGroupName) const;

 private:
  struct IdHash {
    size_t operator()(engine::ObjectId id) const {
      return std::hash<uint64_t>()((uint64_t(id.generation) << 32) | id.index);
    }
  };
  struct Subscriber {
    engine::Handle<engine::GameObject> owner;
    std::shared_ptr<UIElementRefreshEvent> event;
  };
  using Subscribers = Dictionary<engine::ObjectId, Subscriber, IdHash>;

  Dictionary<std::string, Subscribers> uiElementRefreshEventRegisterDic;
  // (group, subscriber) pairs a broadcast found dead; empty between broadcasts.
  std::vector<std::pair<std::string, engine::ObjectId>> mCheckNullRemoveSet_;
};

}  // namespace qb
