/*
 * Shows or hides the teaching panel together with the hint that belongs to the given teach type.
 */
#include "screens/hud/Teach_action.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"

namespace qb {

void Teach_action::Deserialize(const engine::Fields& fields) {
  lv1_teach = fields.ComponentRef<engine::Text>("lv1_teach");
  lv2_teach = fields.ComponentRef<engine::Text>("lv2_teach");
}

void Teach_action::ShowTeachTb(bool isShow, TeachType teachType) {
  gameObject()->SetActive(isShow);
  // The enter action runs on showing only, after the panel is active.
  if (isShow)
    if (auto* ui = gameObject()->GetComponent<UI_Base>()) ui->RunEnterAction(false);
  // Only the hint of the given type changes; the other keeps its state.
  if (teachType == TeachType::eLvOneTeach && lv1_teach) lv1_teach->gameObject()->SetActive(isShow);
  if (teachType == TeachType::eLvTwoTeach && lv2_teach) lv2_teach->gameObject()->SetActive(isShow);
}

}  // namespace qb
