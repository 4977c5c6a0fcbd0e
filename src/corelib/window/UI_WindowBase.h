#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qb {

class UI_Window;

// Base of every game screen: the window's hooks, its closing and its input-shield notices. A
// screen's window name is its class name. At its start a screen with InputControlTag sends
// "Close" to the group "ShieldAllInput" and then runs Init; at its destruction it runs
// OnDestroyCallBack (not while the application quits), sends "Open" to that group and its
// refresh-event subscriptions end.
class UI_WindowBase : public engine::Component {
 public:
  // The window's UI_Window, looked up again while none is cached.
  UI_Window* GetUIWindowComponent();

  virtual std::string GetWindowName() const { return ""; }
  virtual void ClearUIComponents() {}
  virtual void Init() {}

  // OnClose, then the window leaves its layer list and is destroyed (directly when it is not
  // listed). The flag does not change this: a closed window is always destroyed.
  void Close(bool destroy);
  // The object active, then OnShow; OnHide, then the object inactive.
  void Show();
  void Hide();

  std::function<void()> OnDestroyCallBack;
  bool InputControlTag = true;

  static constexpr const char* kShieldGroup = "ShieldAllInput";

 protected:
  virtual void OnClose() {}
  virtual void OnHide() {}
  virtual void OnShow() {}
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override { OnDestroyCallBack = nullptr; }

 private:
  engine::Handle<UI_Window> mUI_WindowCom_;
};

}  // namespace qb
