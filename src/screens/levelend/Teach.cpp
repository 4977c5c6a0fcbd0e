/*
 * Binds a guide row's picture and two texts from its layout, leaving their content to whoever
 * fills the row.
 */
#include "screens/levelend/Teach.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qb {

void Teach::Deserialize(const engine::Fields& fields) {
  teachIcon = fields.ComponentRef<engine::Image>("teachIcon");
  teachTitle = fields.ComponentRef<engine::Text>("teachTitle");
  teachDes = fields.ComponentRef<engine::Text>("teachDes");
}

}  // namespace qb
