/*
 * Turns the timeline's current time into an override on the bound player. Each evaluation picks
 * one input clip and passes on its action, its play type and a number: the clip's own sequence
 * when held, otherwise the ticks since the clip began. The tick rate, total length and clip times
 * come from public fields, so they must be filled in before the first evaluation.
 */
#include "corelib/clipanim/ClipAnimationChangeActionMixBehaviour.h"

#include <algorithm>
#include <cmath>

#include "corelib/clipanim/ClipAnimation.h"
#include "corelib/clipanim/ClipAnimationChangeActionBehaviour.h"
#include "engine/timeline/Playable.h"

namespace qb {

void ClipAnimationChangeActionMixBehaviour::ProcessFrame(engine::Playable& node, const engine::FrameData& /*info*/,
                                                         engine::Object* playerData) {
  if (auto* player = dynamic_cast<ClipAnimation*>(playerData)) PreviewEditModePose(node, player);
}

void ClipAnimationChangeActionMixBehaviour::PreviewEditModePose(engine::Playable& node, ClipAnimation* clipAnimationComponent) {
  if (!clipAnimationComponent) return;
  int chosen = -1;
  for (int i = 0; i < node.GetInputCount(); ++i)
    if (node.GetInputWeight(i) >= 1) chosen = i;
  const ClipAnimationChangeActionBehaviour* clip =
      chosen >= 0 && node.GetInput(chosen) ? node.GetInput(chosen)->GetBehaviour<ClipAnimationChangeActionBehaviour>() : nullptr;
  // The player's OverrideActive needs both ids at 0 or above, so -1 releases it.
  if (!clip) {
    clipAnimationComponent->SetOverrideActionData(-1, -1, ClipAnimation::eCircle);
    return;
  }
  int sequence = clip->SequenceID_;
  if (clip->PlayType_ != ClipAnimation::eHold) {
    double t = static_cast<float>(node.GetTime());
    // Wraps the time into one pass: 12.5 s with a total of 5 becomes 2.5.
    if (TotalDuration_ > 0) t = std::clamp(t - std::floor(t / TotalDuration_) * TotalDuration_, 0.0, TotalDuration_);
    // Starts sit at even positions: clip 2 starts at entry 4.
    size_t startIndex = 2 * static_cast<size_t>(chosen);
    double start = startIndex < ClipStartEndTimeList_.size() ? ClipStartEndTimeList_[startIndex] : 0;
    // In double: in single precision 0.5 s at 30 frames a second truncates to tick 14, not 15.
    double frameLength = TimeLineFpsRate_ > 0 ? 1.0 / TimeLineFpsRate_ : 1.0;
    sequence = static_cast<int>((t - start) / frameLength);
  }
  clipAnimationComponent->SetOverrideActionData(clip->ActionID_, sequence, clip->PlayType_);
}

}  // namespace qb
