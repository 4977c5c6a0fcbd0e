#pragma once
#include <functional>

#include "engine/ui/RecyclingScroller.h"

namespace qb {

// An icon of the home page's side columns; refresh rebuilds the column that holds it.
class MainIconCellView : public engine::RecyclingCellView {
 public:
  virtual void SetData(std::function<void()> refresh) = 0;
};

// The ad-removal and special-gift offer icons: what a tap opens is set on the template.
class RemoveAdIcon : public MainIconCellView {
 public:
  void SetData(std::function<void()>) override {}
};

}  // namespace qb
