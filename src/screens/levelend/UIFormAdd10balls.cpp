/*
 * Binds the confirm button so that one tap adds the shots to the control's layer and closes the
 * window.
 */
#include "screens/levelend/UIFormAdd10balls.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "screens/common/WindowExit.h"

namespace qb {

void UIFormAdd10balls::Deserialize(const engine::Fields& fields) {
  all = fields.ComponentRef<UI_Base>("all");
  btn_red_m = fields.ComponentRef<engine::Button>("btn_red_m");
}

void UIFormAdd10balls::ClearUIComponents() {
  all.Reset();
  btn_red_m.Reset();
}

void UIFormAdd10balls::InitWith(GameControl* control) {
  controlor = control;
  if (!btn_red_m) return;
  btn_red_m->onClick().Set([this] {
    // The button can be tapped again during the exit, and the flag stops a second grant.
    if (added_) return;
    added_ = true;
    // Without a control or layer no shots are added, yet the window still closes.
    if (GameLayer* layer = controlor ? controlor->layer.Get() : nullptr) layer->AddRemainingbubble(kShots, false);
    WindowExit::Close(this, all.Get());
  });
}

}  // namespace qb
