#pragma once
#include <any>
#include <functional>

#include "scene/actions/instant/PelCallFuncN.h"

namespace qb {

// Calls back with the target (which may have been destroyed meanwhile) and a caller's datum.
class PelCallFuncND : public PelCallFuncN {
 public:
  using Callback = std::function<void(SceneObject, const std::any&)>;

  PelCallFuncND(Callback selector, std::any d) : callFunctionND_(std::move(selector)), data_(std::move(d)) {}

  const Callback& CallFunctionND() const { return callFunctionND_; }
  const std::any& Data() const { return data_; }

  std::shared_ptr<CustomActionState> StartAction(SceneObject target) const override;

 private:
  Callback callFunctionND_;
  std::any data_;
};

class PelCallFuncNDState : public PelCallFuncState {
 public:
  using PelCallFuncState::PelCallFuncState;

 protected:
  void Execute() override;
};

}  // namespace qb
