#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Fields;
class Routine;
class RoutineHandle;

// Base of every component. A component lives on one scene object and receives the lifecycle
// hooks in this fixed order:
//   Awake      once, when the object is first active in the hierarchy (at add, instantiation or
//              scene load; deferred while the object is inactive)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, at the start of the first frame in which it is active and enabled (a
//              component made during a frame starts in the next frame)
//   Update     every frame while active and enabled (after Start)
//   LateUpdate every frame, after every Update and every resumed routine
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when it is destroyed (only if Awake ran)
// Destruction is deferred to the end of the frame, so a component may destroy itself or others
// from any hook.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // Kept beside the object: a component never changes object, nor an object its transform, and
  // the board looks up transforms of a thousand balls in one shot.
  Transform* transform() const { return transform_; }
  const std::string& name() const;

  // Renderers, colliders and behaviours have an enabled flag; disabling one calls OnDisable.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  // Whether gameObject()->GetComponent<T>() answers this component. For a T that is no base of
  // Transform, the first component after the transform answers it exactly when it is a live T,
  // which needs no look at the object's list: the board asks it of a thousand balls in a shot.
  template <typename T>
  bool IsObjectsFirst() const;

  // Routines owned by this component: stopped when the object is deactivated or destroyed.
  // Starting one runs it synchronously up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Delayed calls by string id, on scaled game time; they survive deactivation and end with the
  // component.
  void Invoke(std::string id, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string id, float delaySeconds, float periodSeconds, std::function<void()> call);
  bool IsInvoking(std::string_view id) const;
  void CancelInvoke(std::string_view id);
  void CancelInvoke();

  // Applies the editor-set field values of a template or scene document (second pass of an
  // instantiation, after the whole object tree exists, so references can be resolved).
  virtual void Deserialize(const Fields& fields);
  // Lower runs earlier in each frame pass; ties keep creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Counts the changes of which components are live anywhere (added, destroyed, enabled or
  // disabled, their object activated or deactivated), so that caches over them (the UI layout)
  // know when to look again.
  static uint64_t stateChangeCount() { return stateChanges_; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class UpdateList;
  friend class RoutineScheduler;
  friend class DelayedCalls;
  friend class DestructionQueue;

  // OnEnable once the component is awake, active and enabled, unless it already had it.
  void EnableIfDue();
  // OnDisable when OnEnable ran without a matching OnDisable.
  void DisableIfEnabled();

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledHookState_ = false;  // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  bool firstAfterTransform_ = false;  // next to the transform in its object's list
  uint64_t creationSeq_ = 0;
  int listIndex_ = -1;  // position in the update list, -1 when not listed
  static inline uint64_t stateChanges_ = 0;
};

}  // namespace engine
