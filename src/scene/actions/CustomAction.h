#pragma once
#include <memory>

#include "scene/actions/ActionTypes.h"

namespace qb {

class CustomActionState;

// The root of every action template. A template holds only parameters and never changes while
// it runs: it is shared (made with std::make_shared) by everyone who starts it, and each start
// makes a separate run (a CustomActionState) on one object.
class CustomAction : public std::enable_shared_from_this<CustomAction> {
 public:
  virtual ~CustomAction() = default;
  CustomAction(const CustomAction&) = delete;
  CustomAction& operator=(const CustomAction&) = delete;

  // Free label for tag queries; read by them at the time of the query, so changing it affects
  // runs already going.
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

  // A new run of this template on target, which reads its start values from target now. The
  // root cannot be run and gives none.
  virtual std::shared_ptr<CustomActionState> StartAction(SceneObject target) const;

 protected:
  CustomAction() = default;
  // This template as its concrete class, for the state it makes.
  template <class T>
  std::shared_ptr<const T> Self() const {
    return std::static_pointer_cast<const T>(shared_from_this());
  }

 private:
  int32_t tag_ = static_cast<int32_t>(CustomActionTag::Invalid);
};

// The root of every run: the template that made it and the object it animates. Owned by the
// manager entry, composite or wrapper that started it.
class CustomActionState {
 public:
  CustomActionState(std::shared_ptr<const CustomAction> action, SceneObject target);
  virtual ~CustomActionState() = default;
  CustomActionState(const CustomActionState&) = delete;
  CustomActionState& operator=(const CustomActionState&) = delete;

  // The object this run animates; none after Stop.
  const SceneObject& Target() const { return target_; }
  // The object the run was started on; the manager files the run under it.
  const SceneObject& OriginalTarget() const { return originalTarget_; }
  const std::shared_ptr<const CustomAction>& Action() const { return action_; }

  // Read by the owner right after each Step.
  virtual bool IsDone() const { return true; }
  // Releases what the run holds; wrappers stop their inner runs first.
  virtual void Stop() { target_.Reset(); }
  // Advances the run by dt seconds of frame time.
  virtual void Step(float /*dt*/) {}
  // Applies progress t; composites and eases call it directly, without Step.
  virtual void Update(float /*t*/) {}

 private:
  SceneObject target_;
  SceneObject originalTarget_;
  std::shared_ptr<const CustomAction> action_;
};

}  // namespace qb
