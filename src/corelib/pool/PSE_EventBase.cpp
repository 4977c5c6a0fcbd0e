/*
 * Carries out the timed actions of an effect: a named trigger, a sound with haptics, or a pooled
 * instance. The effect passes in its playback time, and DueOnce turns that into a single action
 * per play. The event counts as done before its action is tried, so a missing sound manager, pool
 * or instance leads to no retry until Reset.
 */
#include "corelib/pool/PSE_EventBase.h"

#include "corelib/pool/ParticleSystemExtend.h"
#include "corelib/pool/PoolManager.h"
#include "corelib/ext/VectorExtension.h"
#include "corelib/ext/VibrationHelper.h"
#include "corelib/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace qb {

void PSE_EventBase::DoEvent(ParticleSystemExtend& /*pse*/, float /*curTime*/, engine::Vec3 /*worldPos*/, engine::Vec3 /*locaPos*/) {}

bool PSE_EventBase::DueOnce(bool& done, float at, float curTime) {
  // A frame that jumps past the moment still fires: with at 0.5 and frames at 0.48 and 0.52, the
  // second one does.
  if (done || curTime < at) return false;
  done = true;
  return true;
}

void PSE_Event_StringTrigger::DoEvent(ParticleSystemExtend& pse, float curTime, engine::Vec3, engine::Vec3) {
  if (DueOnce(mHadTriggered_, mTriggerTime_, curTime)) pse.TriggerAtion(mTriggerName_);
}

void PSE_Event_PlaySound::DoEvent(ParticleSystemExtend&, float curTime, engine::Vec3, engine::Vec3) {
  if (!DueOnce(mPlayed_, mPlayTime_, curTime) || !SoundManager::IsInstantiated()) return;
  std::shared_ptr<engine::AudioClip> clip = mAudioClip_;
  std::shared_ptr<engine::HapticPattern> pattern = mMNV_;
  if (mUseRandomAudioClip_ && !mAudioClipRandom_.empty()) {
    // The integer draw excludes its upper bound, so the index stays inside the list.
    size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(mAudioClipRandom_.size())));
    clip = mAudioClipRandom_[index];
    // A drawn clip without a pattern at its index plays without haptics instead of falling back to
    // mMNV_.
    pattern = index < mMNVRandom_.size() ? mMNVRandom_[index] : nullptr;
  }
  SoundManager::GetInstance()->PlaySound(clip, !mNotEffectByTimeScale_);
  if (pattern) VibrationHelper::VibrationAdvance({pattern->patternText, pattern->durationsMs, pattern->amplitudes, -1});
}

void PSE_Event_CreateTemplate::DoEvent(ParticleSystemExtend&, float curTime, engine::Vec3 worldPos, engine::Vec3) {
  if (!DueOnce(mPlayed_, mCreateTime_, curTime)) return;
  auto* pool = PoolManager::GetInstance();
  engine::GameObject* instance = pool ? pool->GetPoolObject(mTemplateObject, true) : nullptr;
  if (!instance) return;
  // With worldPos.x 10 and mRandomPosition_.x 4, the instance lands between 8 and 12 on x.
  engine::Vec3 offset = VectorExtension::Random(mRandomPosition_);
  instance->transform()->SetPosition({worldPos.x + offset.x, worldPos.y + offset.y, worldPos.z + offset.z});
}

}  // namespace qb
