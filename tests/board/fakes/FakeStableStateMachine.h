#pragma once
#include <functional>

#include "board/turn/IStableStateMachine.h"

namespace qb::testing {

// An after-shot chain that counts the calls it gets; `onEnter` lets a test end the turn from
// inside the chain as the real check state does.
class FakeStableStateMachine : public IStableStateMachine {
 public:
  void OnEnter() override {
    ++enters;
    if (onEnter) onEnter();
  }
  void OnExit() override { ++exits; }
  void Update(float dt) override {
    ++updates;
    lastDt = dt;
  }

  int enters = 0;
  int exits = 0;
  int updates = 0;
  float lastDt = 0;
  std::function<void()> onEnter;
};

}  // namespace qb::testing
