#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IMeshModifier.h"

namespace engine {
class RectTransform;
}

namespace qb {

// Rebuilds a layout whenever the graphic on its object is redrawn with new content (a label
// whose text grows inside a row that must make room), once a frame, after every update.
class UI_RebuiildLayout : public engine::Component, public engine::IMeshModifier {
 public:
  void ModifyMesh(engine::Graphic& graphic) override;

  engine::Handle<engine::RectTransform> mDestRT_;
  bool mNeedRefresh_ = false;
  bool mUseParentRT_ = false;

  // Fields: "mDestRT_" (a path), "mUseParentRT_".
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void LateUpdate() override;
};

}  // namespace qb
