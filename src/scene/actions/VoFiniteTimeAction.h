#pragma once
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "scene/actions/CustomAction.h"

namespace qb {

class VoFiniteTimeActionState;

// A template with a duration in seconds, run with progress from 0 to 1.
class VoFiniteTimeAction : public CustomAction {
 public:
  // A per-frame callback; only a sequence passes it on to its runs.
  ActionCallback onUpdate;

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;
  // StartAction of a timed template always makes a timed state; composites need it as one.
  std::shared_ptr<VoFiniteTimeActionState> StartTimedAction(SceneObject target) const;

  float Duration() const { return duration_; }
  // 0 is stored as the float epsilon, so a duration is never 0; a negative one stays.
  void SetDuration(float duration);

  // A new template that plays this one backwards: none, or a thrown std::logic_error, where
  // the action cannot be reversed.
  virtual std::shared_ptr<VoFiniteTimeAction> Reverse() = 0;

 protected:
  explicit VoFiniteTimeAction(float duration = 0) { SetDuration(duration); }

 private:
  float duration_ = 0;
};

using VoActionList = std::vector<std::shared_ptr<VoFiniteTimeAction>>;

// The run of a timed template: Step turns elapsed seconds into progress t in [0, 1] and hands
// it to Update. The first step delivers t = 0 whatever the frame time, the last t = 1.
class VoFiniteTimeActionState : public CustomActionState {
 public:
  VoFiniteTimeActionState(std::shared_ptr<const VoFiniteTimeAction> action, SceneObject target);

  bool IsDone() const override { return elapsed_ >= duration_; }
  void Step(float dt) override;
  // Invokes onUpdate when set (only a sequence sets it).
  void Update(float t) override;

  float Duration() const { return duration_; }
  void SetDuration(float duration) { duration_ = duration; }
  float Elapsed() const { return elapsed_; }

 protected:
  // The target's object and transform while it exists, else nullptr: leaf states skip their
  // work on a target that is absent or destroyed.
  engine::GameObject* LiveTarget() const { return Target().Get(); }
  engine::Transform* LiveTransform() const;
  // The component T on the target's own object while the target exists, else nullptr.
  template <class T>
  T* LiveComponent() const {
    engine::GameObject* object = LiveTarget();
    return object ? object->GetComponent<T>() : nullptr;
  }

  ActionCallback onUpdate;

 private:
  bool firstTick_ = true;
  float duration_;
  float elapsed_ = 0;
};

}  // namespace qb
