#pragma once
#include "scene/actions/CustomActionInstant.h"

namespace qb {

// Calls back at its first update: on its own at its first step, inside a sequence in the frame
// the sequence reaches it. It calls back whatever became of the target. Each run calls back at
// most once; a repeat or a rewound sequence that starts a new run calls again.
class PelCallFunc : public CustomActionInstant {
 public:
  PelCallFunc() = default;
  explicit PelCallFunc(ActionCallback selector) : callFunction_(std::move(selector)) {}

  const ActionCallback& CallFunction() const { return callFunction_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  ActionCallback callFunction_;
};

class PelCallFuncState : public CustomActionInstantState {
 public:
  using CustomActionInstantState::CustomActionInstantState;

  void Update(float /*t*/) override;

 protected:
  // Invokes the run's callback, if it has one.
  virtual void Execute();
  // The template, kept alive while its callback runs (the callback may stop this very run).
  template <class T>
  std::shared_ptr<const T> Template() const {
    return std::static_pointer_cast<const T>(Action());
  }

 private:
  bool called_ = false;
};

}  // namespace qb
