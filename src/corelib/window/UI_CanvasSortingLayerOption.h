#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

namespace qb {

// Places a canvas relative to another: the source's sorting layer and its order plus
// mChangeValue_; optionally the window manager numbers its next window above it.
class UI_CanvasSortingLayerOption : public engine::Component {
 public:
  engine::Handle<engine::Canvas> mTargetCanvas_;
  engine::Handle<engine::Canvas> mSrcCanvas_;
  int mChangeValue_ = 1;
  bool mSyncUIManagerSortingOrder_ = false;

  // Fields under these names, the canvases as paths.
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void Start() override;
};

}  // namespace qb
