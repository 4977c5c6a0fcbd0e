/*
 * Keeps, per group name, a dictionary from object id to the owner's handle and its event. Register
 * adds to it, the two Unregister forms remove an object or a whole group, and Invoke walks a
 * copied list of ids because listeners may call any of these meanwhile. Dead subscribers are noted
 * during the walk and erased after it.
 */
#include "corelib/window/UIRefreshEvents.h"

#include <exception>

#include "engine/core/Log.h"

namespace qb {

void UIRefreshEvents::Register(engine::GameObject* obj, Listener func, const std::string& eventGroupName) {
  if (!obj) return;
  Subscriber& subscriber = uiElementRefreshEventRegisterDic[eventGroupName][obj->Id()];
  // A null event marks an entry that the lookup has just created; a later Register for the same
  // object and group adds to the event already there.
  if (!subscriber.event) subscriber = {obj, std::make_shared<UIElementRefreshEvent>()};
  subscriber.event->Add(std::move(func));
}

void UIRefreshEvents::Unregister(const engine::GameObject* eventOwnerObj) {
  if (!eventOwnerObj) return;
  // A group left empty stays in the dictionary and so keeps its place in the order.
  for (auto& [group, subscribers] : uiElementRefreshEventRegisterDic) subscribers.erase(eventOwnerObj->Id());
}

void UIRefreshEvents::Unregister(const std::string& eventGroupName) {
  uiElementRefreshEventRegisterDic.erase(eventGroupName);
}

void UIRefreshEvents::Invoke(const std::string& invokeParameter, const std::string& targetEventGroupName) {
  if (auto group = uiElementRefreshEventRegisterDic.find(targetEventGroupName);
      group != uiElementRefreshEventRegisterDic.end()) {
    std::vector<engine::ObjectId> snapshot;
    for (const auto& [id, subscriber] : group->second) snapshot.push_back(id);
    for (engine::ObjectId id : snapshot) {
      // Listeners may change the registry: look the group and the subscriber up afresh.
      auto live = uiElementRefreshEventRegisterDic.find(targetEventGroupName);
      if (live == uiElementRefreshEventRegisterDic.end()) break;
      auto entry = live->second.find(id);
      if (entry == live->second.end()) continue;
      // A copy, so the event stays alive when a listener unregisters its own object or group while
      // it runs.
      Subscriber subscriber = entry->second;
      if (!subscriber.owner || !subscriber.event) {
        mCheckNullRemoveSet_.emplace_back(targetEventGroupName, id);
        continue;
      }
      try {
        subscriber.event->Invoke(invokeParameter);
      } catch (const std::exception& e) {
        engine::Log::Warning("zu***** UI_Manager InvokeRefreshEvent error {}", e.what());
      } catch (...) {
        engine::Log::Warning("zu***** UI_Manager InvokeRefreshEvent error unknown exception");
      }
    }
  }
  // The group is looked up again because a listener may have removed it since the pair was noted.
  // A broadcast started inside a listener empties this shared set too, including pairs the outer
  // one had noted.
  for (const auto& [group, id] : mCheckNullRemoveSet_)
    if (auto it = uiElementRefreshEventRegisterDic.find(group); it != uiElementRefreshEventRegisterDic.end())
      it->second.erase(id);
  mCheckNullRemoveSet_.clear();
}

size_t UIRefreshEvents::SubscriberCount(const std::string& eventGroupName) const {
  auto it = uiElementRefreshEventRegisterDic.find(eventGroupName);
  return it == uiElementRefreshEventRegisterDic.end() ? 0 : it->second.size();
}

}  // namespace qb
