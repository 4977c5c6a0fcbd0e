/*
 * Adds a stored object to the callback action, replacing only the call and keeping the base
 * state's once-per-run rule.
 */
#pragma once
#include <any>
#include <functional>

#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

// Calls back with a caller's object.
class PelCallFuncO : public PelCallFunc {
 public:
  using Callback = std::function<void(const std::any&)>;

  PelCallFuncO() = default;
  PelCallFuncO(Callback selector, std::any pObject)
      : callFunctionO_(std::move(selector)), object_(std::move(pObject)) {}

  const Callback& CallFunctionO() const { return callFunctionO_; }
  const std::any& Object() const { return object_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  Callback callFunctionO_;
  // Owned by the action and passed by reference, so each run of the same action hands out this
  // same object.
  std::any object_;
};

class PelCallFuncOState : public PelCallFuncState {
 public:
  using PelCallFuncState::PelCallFuncState;

 protected:
  void Execute() override;
};

}  // namespace qb
