#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class FrameClock;
class GameObject;
class RoutineScheduler;
class Scene;
class UpdateList;

// Ends the lives of scene objects and components. A destruction asked for during the frame
// happens at its end (or once its delay in game time is over), so anything may destroy itself
// or others from any hook; an object goes with its children, each component's OnDisable and
// OnDestroy hooks run, its routines stop and it leaves the update list. Knows every object made,
// so that the end of the run reaches each one.
class DestructionQueue {
 public:
  DestructionQueue(const FrameClock& clock, UpdateList& updates, RoutineScheduler& routines)
      : clock_(clock), updates_(updates), routines_(routines) {}
  DestructionQueue(const DestructionQueue&) = delete;
  DestructionQueue& operator=(const DestructionQueue&) = delete;

  void Track(GameObject* object);
  size_t objectCount() const { return objects_.size(); }

  void Request(Object* object, float delaySeconds);
  void DestroyNow(Object* object);
  // The requests made so far and the delayed ones now due; OnDestroy hooks that ask for more
  // destruction are served in the same pass.
  void ProcessDue();
  // Every object: the scenes' roots, then any left outside a scene.
  void DestroyAll(const std::vector<Scene*>& scenes);

 private:
  struct Delayed {
    ObjectId target;
    double due = 0;
  };

  void DestroyObject(GameObject* object);
  void DestroyComponent(Component* component);
  void DeleteTree(GameObject* object);

  const FrameClock& clock_;
  UpdateList& updates_;
  RoutineScheduler& routines_;
  std::vector<GameObject*> objects_;
  std::vector<ObjectId> queue_;
  std::vector<Delayed> delayed_;
};

}  // namespace engine
