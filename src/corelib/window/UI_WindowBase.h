#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace qb {

class UI_Window;

// Base of every game screen: the window's hooks, and its closing. A screen's window name is its
// class name. The window's refresh-event subscriptions end with it.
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

 protected:
  virtual void OnClose() {}
  void OnDestroy() override;

 private:
  engine::Handle<UI_Window> mUI_WindowCom_;
};

}  // namespace qb
