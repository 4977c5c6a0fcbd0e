/*
 * Adds the target to the callback action by replacing only the call itself; the once-per-run rule
 * stays in the base state.
 */
#pragma once
#include <functional>

#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

// Calls back with the target (which may have been destroyed meanwhile).
class PelCallFuncN : public PelCallFunc {
 public:
  using Callback = std::function<void(SceneObject)>;

  PelCallFuncN() = default;
  // The base's own callback stays empty, so CallFunction() gives an empty function here.
  explicit PelCallFuncN(Callback selector) : callFunctionN_(std::move(selector)) {}

  const Callback& CallFunctionN() const { return callFunctionN_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  Callback callFunctionN_;
};

class PelCallFuncNState : public PelCallFuncState {
 public:
  using PelCallFuncState::PelCallFuncState;

 protected:
  void Execute() override;
};

}  // namespace qb
