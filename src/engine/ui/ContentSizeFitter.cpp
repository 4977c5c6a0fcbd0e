/*
 * Resizes a rectangle to the minimum or preferred size its layout reports. Changing a fit or
 * enabling the component only marks the layout for rebuild, and LateUpdate hands over to
 * LayoutRebuilder. The resize itself happens in Fit, reached through SetLayoutHorizontal and
 * SetLayoutVertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
ContentSizeFitter::FitMode ModeNamed(const std::string& name) {
  if (name == "MinSize") return ContentSizeFitter::FitMode::MinSize;
  if (name == "PreferredSize") return ContentSizeFitter::FitMode::PreferredSize;
  // Any other name, a misspelt one included, leaves the axis alone.
  return ContentSizeFitter::FitMode::Unconstrained;
}
}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  fit_[1] = mode;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  // A fit changed while inactive marks nothing here; OnEnable marks the layout later.
  if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetComponent<RectTransform>());
}

// The axis, 0 for horizontal and 1 for vertical, also indexes fit_.
void ContentSizeFitter::Fit(int axis) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Fit and SetDirty both look up this RectTransform.
void ContentSizeFitter::Awake() { RectTransform::Ensure(gameObject()); }

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::LateUpdate() { LayoutRebuilder::RebuildIfRoot(this, builtAt_); }

void ContentSizeFitter::Deserialize(const Fields& fields) {
  std::string name;
  if (fields.Read("horizontalFit", name)) fit_[0] = ModeNamed(name);
  if (fields.Read("verticalFit", name)) fit_[1] = ModeNamed(name);
}

}  // namespace engine
