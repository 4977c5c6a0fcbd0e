/*
 * Runs the frame hooks of components over one ordered list. New components wait in added_ until
 * MergeAdded moves them into list_, and Remove turns a listed one into a null hole that the passes
 * skip. Each listed component keeps its own position in listIndex_, so its removal needs no
 * search; code that moves entries must therefore call Reindex afterwards.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>

#include "engine/core/CallGuarded.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

void UpdateList::Add(Component* component) {
  component->creationSeq_ = nextCreationSeq_++;
  if (dynamic_cast<Transform*>(component)) return;
  added_.push_back(component);
}

void UpdateList::Remove(Component* component) {
  if (component->listIndex_ >= 0) {
    list_[static_cast<size_t>(component->listIndex_)] = nullptr;
    component->listIndex_ = -1;
    hasHoles_ = true;
    return;
  }
  auto it = std::find(added_.begin(), added_.end(), component);
  if (it != added_.end()) added_.erase(it);
}

void UpdateList::MergeAdded() {
  if (added_.empty()) return;
  // Appends in arrival order and sorts only when an order value falls: after 0, adding 10 then 5
  // sorts, while adding 5 then 10 does not.
  bool sorted = true;
  int lastOrder = list_.empty() || !list_.back() ? 0 : list_.back()->ExecutionOrder();
  for (Component* c : added_) {
    int order = c->ExecutionOrder();
    if (order < lastOrder) sorted = false;
    lastOrder = order;
    c->listIndex_ = static_cast<int>(list_.size());
    list_.push_back(c);
  }
  added_.clear();
  if (!sorted) Sort();
}

void UpdateList::Sort() {
  // Holes go first, since the comparison reads through every pointer.
  Compact();
  std::stable_sort(list_.begin(), list_.end(), [](const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
  });
  Reindex();
}

void UpdateList::Compact() {
  if (!hasHoles_) return;
  list_.erase(std::remove(list_.begin(), list_.end(), nullptr), list_.end());
  Reindex();
  hasHoles_ = false;
}

void UpdateList::Reindex() {
  for (size_t i = 0; i < list_.size(); ++i) list_[i]->listIndex_ = static_cast<int>(i);
}

void UpdateList::RunStarts() {
  size_t count = list_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      // Set before the call, so Start is not tried again if it fails. Inactive components keep
      // started_ false and are looked at again in the next pass.
      c->started_ = true;
      CallGuarded("Start", c, [c] { c->Start(); });
    }
  }
}

// Components added by a hook wait for the next merge, so the count is fixed for the pass.
template <typename Hook>
void UpdateList::RunStarted(const char* what, Hook hook) {
  size_t count = list_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) CallGuarded(what, c, [&] { hook(c); });
  }
}

void UpdateList::RunUpdates() {
  RunStarted("Update", [](Component* c) { c->Update(); });
}

void UpdateList::RunLateUpdates() {
  RunStarted("LateUpdate", [](Component* c) { c->LateUpdate(); });
}

// Unlike RunStarted, this also reaches components whose Start has not run. Looping over list_
// directly works because Add only touches added_ and Remove only writes null into list_.
template <typename Hook>
void UpdateList::RunActive(const char* what, Hook hook) {
  for (Component* c : list_)
    if (c && c->isActiveAndEnabled()) CallGuarded(what, c, [&] { hook(c); });
}

void UpdateList::SendPause(bool paused) {
  RunActive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void UpdateList::SendFocus(bool focused) {
  RunActive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void UpdateList::SendQuit() {
  // By id: a quit hook may destroy other components.
  std::vector<ObjectId> ids;
  for (const auto* list : {&list_, &added_})
    for (Component* c : *list)
      if (c) ids.push_back(c->Id());
  // Each id is looked up just before its call, so a component destroyed by an earlier hook is
  // passed over.
  for (ObjectId id : ids)
    if (auto* c = static_cast<Component*>(ObjectTable::Find(id)); c && c->awoken_)
      CallGuarded("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
}

}  // namespace engine
