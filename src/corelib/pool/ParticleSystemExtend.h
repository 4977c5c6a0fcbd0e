#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corelib/pool/PSE_EventBase.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace qb {

// Beside an effect's particle system: turns the system's stop into a callback and then returns
// the effect to the pool, hides it or destroys it, and fires timed events while it plays.
class ParticleSystemExtend : public engine::Component {
 public:
  void AddTriggerAction(const std::string& name, std::function<void()> callback) { mTriggerActionSaver_[name] = std::move(callback); }
  void TriggerAtion(const std::string& name);
  void RemoveTriggerAction(const std::string& name) { mTriggerActionSaver_.erase(name); }
  void RemoveAllTriggerAction() { mTriggerActionSaver_.clear(); }
  // Rewinds the system and arms every event again.
  void ResetEvents();
  // Editor hooks: the stop modes are exclusive.
  void CheckDestoryMode();
  void CheckPoolMode();
  void CheckInvisibleMode();

  bool isDestoryWhenStop_ = false;
  bool isInvisibleWhenStop_ = false;
  bool isUsePoolMode_ = true;
  bool isForceUseCallBackStopActionMode_ = true;
  engine::Handle<engine::GameObject> mPoolObject_;  // what is recycled instead of the own object
  std::vector<std::unique_ptr<PSE_EventBase>> mEventList_;
  std::function<void()> OnParticleSystemStoppedCallback;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnParticleSystemStopped();
  engine::GameObject* Recycled() const;

  engine::Handle<engine::ParticleSystem> mMainPS_;
  std::map<std::string, std::function<void()>, std::less<>> mTriggerActionSaver_;
};

}  // namespace qb
