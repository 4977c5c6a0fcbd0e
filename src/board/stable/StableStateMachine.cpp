/*
 * Builds the chain of between-shot states and moves through it. OnEnter picks the successor of the
 * current state, and Change keeps entering states until one names no successor. currentState then
 * stays set, which is how the next OnEnter knows where to resume; only OnExit clears it and makes
 * the chain start from the front again.
 */
#include "board/stable/StableStateMachine.h"

#include <algorithm>

#include "board/stable/AddStepState.h"
#include "board/stable/ArcheryState.h"
#include "board/stable/ChameleonState.h"
#include "board/stable/CheckState.h"
#include "board/stable/ChompyState.h"
#include "board/stable/CloakState.h"
#include "board/stable/CountdownState.h"
#include "board/stable/FlipState.h"
#include "board/stable/GearState.h"
#include "board/stable/GoldFlyState.h"
#include "board/stable/PitcherState.h"
#include "board/stable/PrismState.h"
#include "board/stable/TornadoState.h"
#include "board/stable/WaterSpreadState.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
template <class... States>
std::vector<std::unique_ptr<BaseStableState>> MakeChain(StableStateMachine& machine) {
  // The fold over the comma operator runs from left to right, so the order of the template
  // arguments is the order of the chain.
  std::vector<std::unique_ptr<BaseStableState>> chain;
  (chain.push_back(std::make_unique<States>(machine)), ...);
  return chain;
}
}  // namespace

StableStateMachine::StableStateMachine(BoardContext& board) : board(board) {
  owned = MakeChain<CountdownState, WaterSpreadState, AddStepState, ArcheryState, GearState, ChameleonState, GoldFlyState,
                    PrismState, TornadoState, PitcherState, ChompyState, FlipState, CloakState, CheckState>(*this);
  for (auto& state : owned) states.push_back(state.get());
}

StableStateMachine::~StableStateMachine() = default;

void StableStateMachine::OnEnter() { Change(currentState ? currentState->GetNextState() : GetNextState(nullptr)); }

void StableStateMachine::Change(BaseStableState* target) {
  while (target != nullptr) {
    if (currentState != nullptr) currentState->OnExit();
    // Set before OnEnter runs, because the entered state may call back into the machine and end
    // the chain through OnExit.
    currentState = target;
    target->OnEnter();
    // The entered state may have ended the turn, which leaves the chain idle.
    if (currentState == nullptr) return;
    target = currentState->GetNextState();
  }
}

BaseStableState* StableStateMachine::GetNextState(const BaseStableState* state) const {
  if (state == nullptr) return states.empty() ? nullptr : states.front();
  // The search goes through states and not owned, so an erased state is skipped as a successor.
  auto it = std::find(states.begin(), states.end(), state);
  if (it == states.end() || std::next(it) == states.end()) return nullptr;
  return *std::next(it);
}

void StableStateMachine::OnExit() {
  if (currentState == nullptr) return;
  currentState->OnExit();
  currentState = nullptr;
}

void StableStateMachine::Update(float dt) {
  if (currentState != nullptr) currentState->Update(dt);
}

// Only the plain pointer is removed; the object lives on in owned, so a currentState that points
// to it stays valid.
void StableStateMachine::Erase(const BaseStableState* state) { std::erase(states, state); }

}  // namespace qb
