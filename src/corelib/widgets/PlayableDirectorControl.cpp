/*
 * Settles on one director at start and plays it, directly or from a tween callback after the wait;
 * without a director it does nothing.
 */
#include "corelib/widgets/PlayableDirectorControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace qb {

void PlayableDirectorControl::Deserialize(const engine::Fields& fields) {
  fields.Read("mUseCustomPD_", mUseCustomPD_);
  mPD_ = fields.ComponentRef<engine::PlayableDirector>("mPD_");
  fields.Read("mDelayTime_", mDelayTime_);
}

void PlayableDirectorControl::Start() {
  // The reference read from the fields counts only in custom mode; otherwise it is overwritten
  // here.
  if (!mUseCustomPD_) mPD_ = GetComponent<engine::PlayableDirector>();
  if (!mPD_) return;
  if (mDelayTime_ <= 0) {
    mPD_->Play();
    return;
  }
  auto delayed = engine::Tweens::NewSequence();
  // The handle is tested again because the director may be gone after the wait.
  delayed->AppendInterval(mDelayTime_).AppendCallback([director = mPD_] {
    if (director) director->Play();
  });
  delayed->SetTarget(this);
}

}  // namespace qb
