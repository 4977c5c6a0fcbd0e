#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/input/Haptics.h"

namespace qb {

class ParticleSystemExtend;

// A timed event of an effect; each kind acts once per play, on the first frame whose playback
// time reaches its own, and Reset arms it again.
class PSE_EventBase {
 public:
  virtual ~PSE_EventBase() = default;
  virtual void Reset() {}
  virtual void DoEvent(ParticleSystemExtend& pse, float curTime, engine::Vec3 worldPos, engine::Vec3 locaPos);

 protected:
  // True once: the first time curTime reaches at (and sets done).
  static bool DueOnce(bool& done, float at, float curTime);
};

// Calls the extension's trigger registered under a name.
class PSE_Event_StringTrigger : public PSE_EventBase {
 public:
  void Reset() override { mHadTriggered_ = false; }
  void DoEvent(ParticleSystemExtend& pse, float curTime, engine::Vec3 worldPos, engine::Vec3 locaPos) override;

  std::string mTriggerName_;
  float mTriggerTime_ = 0;
  bool mHadTriggered_ = false;
};

// Plays a sound effect (one clip or one drawn at random) and its haptic pattern when it has one.
class PSE_Event_PlaySound : public PSE_EventBase {
 public:
  void Reset() override { mPlayed_ = false; }
  void DoEvent(ParticleSystemExtend& pse, float curTime, engine::Vec3 worldPos, engine::Vec3 locaPos) override;

  bool mPlayed_ = false;
  float mPlayTime_ = 0;
  std::shared_ptr<engine::AudioClip> mAudioClip_;
  std::shared_ptr<engine::HapticPattern> mMNV_;
  bool mUseRandomAudioClip_ = false;
  std::vector<std::shared_ptr<engine::AudioClip>> mAudioClipRandom_;
  std::vector<std::shared_ptr<engine::HapticPattern>> mMNVRandom_;  // parallel to the clips
  bool mNotEffectByTimeScale_ = false;
};

// Takes a pooled instance of a template and places it at the effect, randomly offset.
class PSE_Event_CreateTemplate : public PSE_EventBase {
 public:
  void Reset() override { mPlayed_ = false; }
  void DoEvent(ParticleSystemExtend& pse, float curTime, engine::Vec3 worldPos, engine::Vec3 locaPos) override;

  bool mPlayed_ = false;
  float mCreateTime_ = 0;
  engine::Vec3 mRandomPosition_;  // each axis within plus or minus half of it
  std::shared_ptr<engine::Prefab> mTemplateObject;
};

}  // namespace qb
