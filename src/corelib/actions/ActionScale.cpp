/*
 * Builds a scale tween for the object's transform and leaves its setup and placement to Link,
 * which returns null without a parent.
 */
#include "corelib/actions/ActionScale.h"

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"

namespace qb {

std::shared_ptr<engine::Tween> ActionScale::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  if (!obj) return nullptr;
  // Passing true lets easeAnimationCurve_ replace easeType_ when the element selects the curve.
  return Link(engine::Tweens::Scale(obj->transform(), scale_, duration_), parentSequence, true);
}

void ActionScale::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionTweenBase::ReadFields(entry, where);
  scale_ = engine::DocumentReader::Vector3(entry, "scale_", scale_, where);
}

}  // namespace qb
