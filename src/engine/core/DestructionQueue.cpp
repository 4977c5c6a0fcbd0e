/*
 * Turns destruction requests into ended lives in two stages. Request files an object's id, either
 * in the queue or with a due time; ProcessDue moves what is due into the queue and works until it
 * is empty. For an object, DestroyObject runs the hooks over the whole subtree first and
 * DeleteTree then frees it, while DestroyComponent handles a single component. Ids are kept
 * instead of pointers because a target may be gone before its turn.
 */
#include "engine/core/DestructionQueue.h"

#include <algorithm>

#include "engine/core/CallGuarded.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/UpdateList.h"

namespace engine {

namespace {
// Parents come before their children, so OnDestroy runs from the root of the tree downwards.
void CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform()->children()) CollectTree(child->gameObject(), out);
}
}  // namespace

void DestructionQueue::Track(GameObject* object) {
  // The object remembers its place, which lets DeleteTree take it out without a search.
  object->allIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(object);
}

void DestructionQueue::Request(Object* object, float delaySeconds) {
  if (delaySeconds > 0) {
    delayed_.push_back({object->Id(), clock_.time() + delaySeconds});
  } else {
    queue_.push_back(object->Id());
  }
}

void DestructionQueue::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(c);
  }
}

void DestructionQueue::ProcessDue() {
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (clock_.time() >= it->due) {
      queue_.push_back(it->target);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  while (!queue_.empty()) {
    std::vector<ObjectId> batch;
    // Hooks may add requests while the batch runs; they go into the emptied queue_ and the outer
    // loop takes them up next.
    batch.swap(queue_);
    for (ObjectId id : batch)
      if (Object* object = ObjectTable::Find(id)) DestroyNow(object);
    // The list keeps its room for the next frame's requests (a big fall makes a thousand).
    if (queue_.empty()) {
      batch.clear();
      queue_.swap(batch);
    }
  }
}

// Every OnDestroy of the tree runs before anything is deleted, found again by id each time
// because a hook may destroy parts of the tree at once.
void DestructionQueue::DestroyObject(GameObject* object) {
  if (object->destroying_) return;
  ObjectId id = object->Id();
  object->destroying_ = true;
  object->RefreshActiveInHierarchy();  // OnDisable through the subtree, routines stopped
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  std::vector<ObjectId> ids;
  for (GameObject* o : tree) ids.push_back(o->Id());
  for (ObjectId oid : ids) {
    auto* o = static_cast<GameObject*>(ObjectTable::Find(oid));
    if (!o) continue;
    o->destroying_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ && !c->destroying_ && !dynamic_cast<Transform*>(c))
        CallGuarded("OnDestroy", c, [c] { c->OnDestroy(); });
      c->destroying_ = true;
    }
  }
  object = static_cast<GameObject*>(ObjectTable::Find(id));
  if (!object) return;
  object->transform()->Detach();
  DeleteTree(object);
}

void DestructionQueue::DeleteTree(GameObject* object) {
  // Children go first, from a copy of the list, so that changes to it while they are deleted
  // cannot upset the loop.
  for (Transform* child : std::vector<Transform*>(object->transform()->children())) DeleteTree(child->gameObject());
  for (auto& c : object->components_) {
    routines_.StopAllOf(c.get());
    updates_.Remove(c.get());
  }
  size_t index = static_cast<size_t>(object->allIndex_);
  if (index < objects_.size() && objects_[index] == object) {
    // The last entry fills the gap: taking B out of A, B, C leaves A, C, and C's allIndex_ becomes
    // 1.
    objects_[index] = objects_.back();
    objects_[index]->allIndex_ = static_cast<int>(index);
    objects_.pop_back();
  }
  delete object;
}

void DestructionQueue::DestroyComponent(Component* component) {
  if (component->destroying_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("A transform cannot be destroyed apart from its object \"{}\"", component->name());
    return;
  }
  if (component->enabledHookState_) {
    // Cleared before the hook, so that DisableIfEnabled does not call OnDisable again from within
    // it.
    component->enabledHookState_ = false;
    CallGuarded("OnDisable", component, [component] { component->OnDisable(); });
  }
  routines_.StopAllOf(component);
  if (component->awoken_) CallGuarded("OnDestroy", component, [component] { component->OnDestroy(); });
  component->destroying_ = true;
  updates_.Remove(component);
  auto& list = component->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
  if (it == list.end()) return;
  list.erase(it);
  // With the transform in slot 0, whichever component now stands in slot 1 is the first after it.
  if (list.size() > 1) list[1]->firstAfterTransform_ = true;
}

void DestructionQueue::DestroyAll(const std::vector<Scene*>& scenes) {
  // Walks a copy of each root list, as destroying a root may change the scene's own.
  for (Scene* scene : scenes)
    for (GameObject* root : std::vector<GameObject*>(scene->roots())) DestroyObject(root);
  ProcessDue();
  // Objects detached from every scene (should not exist) go last.
  while (!objects_.empty()) DestroyObject(objects_.back());
}

}  // namespace engine
