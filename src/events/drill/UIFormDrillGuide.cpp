/*
 * Binds the guide's graphic from the layout and queues the looping "stand" only when "show" could
 * be set.
 */
#include "events/drill/UIFormDrillGuide.h"

#include "engine/core/Prefab.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

void UIFormDrillGuide::Deserialize(const engine::Fields& fields) {
  guide_marrow = fields.ComponentRef<MarrowGraphic_Extend>("guide_marrow");
}

void UIFormDrillGuide::Init() {
  if (guide_marrow && guide_marrow->SetAnimation(0, "show", false)) guide_marrow->AddAnimation(0, "stand", true);
}

}  // namespace qb
