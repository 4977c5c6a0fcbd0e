/*
 * Colours the ink trail from a list read with the node's fields. Colour numbers start at 1 and
 * list entries at 0, so colour 3 takes entry 2.
 */
#include "play/effects/PaintcannonTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/TrailRenderer.h"

namespace qb {

void PaintcannonTrail::SetColor(int32_t colour) {
  auto* trail = gameObject()->GetComponent<engine::TrailRenderer>();
  if (!trail || colour < 1 || colour > static_cast<int32_t>(colorList.size())) return;
  trail->SetMaterialColor(colorList[static_cast<std::size_t>(colour - 1)].Value());
}

void PaintcannonTrail::Deserialize(const engine::Fields& fields) {
  CCNode::Deserialize(fields);
  fields.Read("colorList", colorList);
}

}  // namespace qb
