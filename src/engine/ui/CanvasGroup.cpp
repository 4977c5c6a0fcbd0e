/*
 * Loads a canvas group's settings, clamping a loaded alpha to 0..1 just as SetAlpha does.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Prefab.h"

namespace engine {

void CanvasGroup::Deserialize(const Fields& fields) {
  if (fields.Read("alpha", alpha_)) alpha_ = Clamp01(alpha_);
  fields.Read("interactable", interactable_);
  fields.Read("blocksRaycasts", blocksRaycasts_);
  fields.Read("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
