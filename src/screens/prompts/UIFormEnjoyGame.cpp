/*
 * Fills the close button's handle from the layout field of that name.
 */
#include "screens/prompts/UIFormEnjoyGame.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"

namespace qb {

void UIFormEnjoyGame::Deserialize(const engine::Fields& fields) { btn_close = fields.ComponentRef<engine::Button>("btn_close"); }

}  // namespace qb
