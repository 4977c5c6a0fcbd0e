/*
 * Turns the delay into a nested sequence holding just an interval, which gives the pause a
 * time-scale setting of its own, apart from the parent's.
 */
#include "corelib/actions/Action_Common_DelayTime.h"

#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_Common_DelayTime::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  if (!parentSequence) return nullptr;
  std::shared_ptr<engine::Sequence> pause = engine::Tweens::NewSequence();
  pause->AppendInterval(delayTime_);
  pause->SetIgnoreTimeScale(ignoreTimeScale_);
  // The pause is already part of the parent when it is returned to the caller.
  parentSequence->Append(pause);
  return pause;
}

void Action_Common_DelayTime::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  ignoreTimeScale_ = engine::DocumentReader::Flag(entry, "ignoreTimeScale_", ignoreTimeScale_, where);
}

}  // namespace qb
