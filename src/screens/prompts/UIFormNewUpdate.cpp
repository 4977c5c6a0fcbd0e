/*
 * Both buttons end in Leave, which runs the window's out action; the update button calls the SDK's
 * Rate first. Init binds only the handles that Deserialize has already filled.
 */
#include "screens/prompts/UIFormNewUpdate.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/sdk/VantSdk.h"

namespace qb {

void UIFormNewUpdate::ClearUIComponents() {
  img_title.Reset();
  btn_update.Reset();
  btn_close.Reset();
}

void UIFormNewUpdate::Deserialize(const engine::Fields& fields) {
  img_title = fields.ComponentRef<engine::Image>("img_title");
  btn_update = fields.ComponentRef<UI_EventExtend>("btn_update");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
}

void UIFormNewUpdate::Init() {
  if (btn_update) {
    // Shows the button even if the layout left it inactive.
    btn_update->gameObject()->SetActive(true);
    btn_update->OnClick = [this](const engine::PointerEventData&) {
      VantSdk::Instance().Rate();
      Leave();
    };
  }
  // Add appends while OnClick above is replaced, so a second Init would make one tap on close call
  // Leave twice.
  if (btn_close) btn_close->onClick().Add([this] { Leave(); });
}

void UIFormNewUpdate::Leave() {
  if (UI_Window* window = GetUIWindowComponent()) window->RunOutAction();
}

}  // namespace qb
