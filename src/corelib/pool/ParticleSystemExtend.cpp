/*
 * Drives an effect's timed events from its particle system's clock and, when that system stops,
 * pools, hides or destroys the object. Start binds the system and its stop callback, and Update
 * feeds the playback time to the events. Pooling and hiding also rewind the clock and rearm the
 * events for the next play. Until Start has found a system, Update and ResetEvents do nothing.
 */
#include "corelib/pool/ParticleSystemExtend.h"

#include "corelib/pool/PoolManager.h"
#include "engine/core/Transform.h"

namespace qb {

void ParticleSystemExtend::TriggerAtion(const std::string& name) {
  auto it = mTriggerActionSaver_.find(name);
  // Calling an empty std::function would throw, so a name registered without a callable is
  // skipped.
  if (it != mTriggerActionSaver_.end() && it->second) it->second();
}

void ParticleSystemExtend::ResetEvents() {
  engine::ParticleSystem* ps = mMainPS_.Get();
  if (!ps) return;
  ps->SetTime(0);
  for (auto& event : mEventList_) event->Reset();
}

// Each of the three checks clears the other two modes when its own flag is set. If several flags
// are set, the check that runs first wins.
void ParticleSystemExtend::CheckDestoryMode() {
  if (isDestoryWhenStop_) isInvisibleWhenStop_ = isUsePoolMode_ = false;
}

void ParticleSystemExtend::CheckPoolMode() {
  if (isUsePoolMode_) isDestoryWhenStop_ = isInvisibleWhenStop_ = false;
}

void ParticleSystemExtend::CheckInvisibleMode() {
  if (isInvisibleWhenStop_) isDestoryWhenStop_ = isUsePoolMode_ = false;
}

void ParticleSystemExtend::Start() {
  engine::ParticleSystem* ps = GetComponent<engine::ParticleSystem>();
  mMainPS_ = ps;
  if (!ps) return;
  // The engine's systems always report their stop; the forced mode also ends looping.
  if (isForceUseCallBackStopActionMode_) ps->SetLoop(false);
  // The callback can outlive this component, so it holds a handle that yields null after
  // destruction instead of a raw pointer.
  engine::Handle<ParticleSystemExtend> self(this);
  ps->onStopped().Add([self] {
    if (auto* extension = self.Get()) extension->OnParticleSystemStopped();
  });
}

void ParticleSystemExtend::Update() {
  engine::ParticleSystem* ps = mMainPS_.Get();
  if (!ps || mEventList_.empty()) return;
  engine::Vec3 local = transform()->localPosition();
  engine::Vec3 world = transform()->position();
  for (auto& event : mEventList_) event->DoEvent(*this, ps->time(), world, local);
}

// Prefers the assigned pool object while it is alive, so storing, hiding and destroying all act on
// the same object.
engine::GameObject* ParticleSystemExtend::Recycled() const {
  engine::GameObject* pooled = mPoolObject_.Get();
  return pooled ? pooled : gameObject();
}

void ParticleSystemExtend::OnParticleSystemStopped() {
  // Runs before the object is stored, hidden or destroyed, so the listener still finds it as it
  // was.
  if (OnParticleSystemStoppedCallback) OnParticleSystemStoppedCallback();
  // If several flags are set, pooling goes before hiding and hiding before destroying.
  if (isUsePoolMode_) {
    if (auto* pool = PoolManager::GetInstance()) pool->StoreObject(Recycled(), true);
    // Without this the events would stay marked as done and a reused instance would fire none of
    // them.
    ResetEvents();
  } else if (isInvisibleWhenStop_) {
    if (auto* ps = mMainPS_.Get()) ps->SetTime(0);
    Recycled()->SetActive(false);
    ResetEvents();
  } else if (isDestoryWhenStop_) {
    engine::Destroy(Recycled());
  }
}

}  // namespace qb
