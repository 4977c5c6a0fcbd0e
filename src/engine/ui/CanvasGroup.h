#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Fades and locks a UI subtree: the alpha multiplies every graphic below (and the alphas of
// groups higher up, unless ignoreParentGroups); blocksRaycasts off lets pointer tests pass
// through the subtree.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // Fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
  void Deserialize(const Fields& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
