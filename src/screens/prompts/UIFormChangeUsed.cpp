/*
 * Holds the layout's image and button, filled by Deserialize, and the prop bar that the caller
 * hands over through InitWith; ClearUIComponents lets go of all three.
 */
#include "screens/prompts/UIFormChangeUsed.h"

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/hud/Item_di.h"

namespace qb {

void UIFormChangeUsed::InitWith(Item_di* propBar) { item_di = propBar; }

void UIFormChangeUsed::ClearUIComponents() {
  item_di.Reset();
  di.Reset();
  btn_green_s.Reset();
}

void UIFormChangeUsed::Deserialize(const engine::Fields& fields) {
  di = fields.ComponentRef<engine::Image>("di");
  btn_green_s = fields.ComponentRef<engine::Button>("btn_green_s");
}

}  // namespace qb
