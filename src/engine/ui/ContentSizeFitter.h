#pragma once
#include <cstdint>
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class RectTransform;

// Sizes its own rectangle to what its layout elements (a text, an image, a layout group) need:
// their minimum or preferred size, per axis; unconstrained leaves the axis alone. The rectangle
// grows and shrinks around its pivot.
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  // Fields: "horizontalFit", "verticalFit" ("Unconstrained", "MinSize", "PreferredSize").
  void Deserialize(const Fields& fields) override;
  int ExecutionOrder() const override { return -100; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Fit(int axis);
  void SetDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
  uint64_t builtAt_ = ~uint64_t{0};  // the layout's generation at the last rebuild
};

}  // namespace engine
