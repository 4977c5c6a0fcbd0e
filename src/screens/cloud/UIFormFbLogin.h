#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;

// The cloud-save sign-in window: its button starts the games-account sign-in; a banner tells how
// it went, and after a success the window closes.
class UIFormFbLogin : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormFbLogin"; }
  void ClearUIComponents() override;
  void Init() override;
  // The result banner of a sign-in outcome (SignInEvents::Result).
  void FBTips(int state);

  engine::Handle<engine::Button> btn_fb, btn_close;
  engine::Handle<UI_Base> tips_login, panel;
  engine::Handle<engine::Text> tb_failed, tb_succeed, tb_pull_failed;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
