/*
 * Looks up the canvas group on the animated object, builds an opacity tween for it and links that
 * into the parent sequence.
 */
#include "corelib/actions/Action_CanvasGroup_Fade.h"

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace qb {

std::shared_ptr<engine::Tween> Action_CanvasGroup_Fade::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  auto* group = obj ? obj->GetComponent<engine::CanvasGroup>() : nullptr;
  // Leaving before Link keeps the parent sequence untouched when the object is null or has no
  // canvas group; IsApplyToCreate tests the same condition.
  if (!group) return nullptr;
  return Link(engine::Tweens::Fade(group, opacity_, duration_), parentSequence, false);
}

bool Action_CanvasGroup_Fade::IsApplyToCreate(engine::GameObject* obj) const {
  return obj && obj->GetComponent<engine::CanvasGroup>();
}

void Action_CanvasGroup_Fade::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionTweenBase::ReadFields(entry, where);
  opacity_ = engine::DocumentReader::Number(entry, "opacity_", opacity_, where);
}

}  // namespace qb
