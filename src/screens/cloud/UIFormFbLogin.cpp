/*
 * Starts a sign-in from a button and reports its outcome. The tap only launches LoginGoogle; the
 * outcome comes back separately through SignInEvents, which hands it to FBTips for the banner and,
 * on success, the closing of the window.
 */
#include "screens/cloud/UIFormFbLogin.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/ResultTip.h"
#include "screens/common/SignInEvents.h"
#include "screens/common/WindowExit.h"
#include "services/cloud/GoogleArhiveSystem.h"

namespace qb {

void UIFormFbLogin::ClearUIComponents() {
  btn_fb.Reset();
  btn_close.Reset();
  tips_login.Reset();
  panel.Reset();
  tb_failed.Reset();
  tb_succeed.Reset();
  tb_pull_failed.Reset();
}

void UIFormFbLogin::Deserialize(const engine::Fields& fields) {
  btn_fb = fields.ComponentRef<engine::Button>("btn_fb");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  tips_login = fields.ComponentRef<UI_Base>("tips_login");
  panel = fields.ComponentRef<UI_Base>("panel");
  tb_failed = fields.ComponentRef<engine::Text>("tb_failed");
  tb_succeed = fields.ComponentRef<engine::Text>("tb_succeed");
  tb_pull_failed = fields.ComponentRef<engine::Text>("tb_pull_failed");
}

// Without btn_fb the window can still be closed, but it neither starts a sign-in nor listens for
// outcomes.
void UIFormFbLogin::Init() {
  if (btn_close) btn_close->onClick().Add([this] { WindowExit::Close(this, panel.Get()); });
  if (!btn_fb) return;
  if (auto* extend = btn_fb->gameObject()->GetComponent<UI_EventExtend>())
    extend->OnClick = [](const engine::PointerEventData&) {
      if (GoogleArhiveSystem* cloud = GoogleArhiveSystem::GetInstance()) cloud->LoginGoogle(true);
    };
  // The button's object owns the listener, so outcomes stop arriving once that object is gone.
  SignInEvents::Listen(btn_fb->gameObject(), [this](SignInEvents::Result result) { FBTips(result); });
}

void UIFormFbLogin::FBTips(int state) {
  // The banner's end comes later than this call, so the window is held by a handle that can be
  // tested then.
  engine::Handle<UIFormFbLogin> self(this);
  // In the order of SignInEvents::Result.
  ResultTip::Show(tips_login.Get(), {tb_failed.Get(), tb_succeed.Get(), tb_pull_failed.Get()}, state, [self, state] {
    // After either failure the window stays open, so the player can try again.
    if (self && state == SignInEvents::kSucceeded) WindowExit::Close(self.Get(), self->panel.Get());
  });
}

}  // namespace qb
