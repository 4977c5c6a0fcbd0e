/*
 * Keeps a component's OnEnable and OnDisable calls in pairs and hands its routines and delayed
 * calls to the engine. SetEnabled changes the flag, then the two private helpers consult
 * enabledHookState_ to see whether a hook is owed. Starting work uses Engine::Current, which
 * throws when no engine exists; stopping, cancelling and asking use Engine::Instance and do
 * nothing then.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

Component::~Component() { ++stateChanges_; }

const std::string& Component::name() const {
  // Returned by reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  ++stateChanges_;
  if (enabled)
    EnableIfDue();
  else
    DisableIfEnabled();
}

void Component::EnableIfDue() {
  if (enabledHookState_ || !awoken_ || !isActiveAndEnabled()) return;
  // Set before the hook, so an OnEnable that disables its own component finds the flag up and gets
  // its OnDisable.
  enabledHookState_ = true;
  OnEnable();
}

void Component::DisableIfEnabled() {
  if (!enabledHookState_) return;
  enabledHookState_ = false;
  OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().routines().Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& routine) {
  if (Engine* engine = Engine::Instance()) engine->routines().Stop(routine.Id());
}

void Component::StopAllRoutines() {
  if (Engine* engine = Engine::Instance()) engine->routines().StopAllOf(this);
}

void Component::Invoke(std::string id, float delaySeconds, std::function<void()> call) {
  Engine::Current().delayedCalls().Add(this, std::move(id), delaySeconds, -1, std::move(call));
}

void Component::InvokeRepeating(std::string id, float delaySeconds, float periodSeconds, std::function<void()> call) {
  // DelayedCalls takes a negative period for a single call, so it is raised to 0 here, which
  // repeats once every frame.
  Engine::Current().delayedCalls().Add(this, std::move(id), delaySeconds, periodSeconds < 0 ? 0 : periodSeconds, std::move(call));
}

bool Component::IsInvoking(std::string_view id) const {
  const Engine* engine = Engine::Instance();
  return engine && engine->delayedCalls().IsPending(this, id);
}

void Component::CancelInvoke(std::string_view id) {
  if (Engine* engine = Engine::Instance()) engine->delayedCalls().Cancel(this, id);
}

void Component::CancelInvoke() {
  if (Engine* engine = Engine::Instance()) engine->delayedCalls().CancelAll(this);
}

void Component::Deserialize(const Fields&) {}

}  // namespace engine
