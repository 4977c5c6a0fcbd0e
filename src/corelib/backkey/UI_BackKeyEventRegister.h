#pragma once
#include <string>

#include "corelib/window/UI_Window.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace qb {

class UI_Base;

// A back-key action of any UI object: registered each time the component is enabled and dropped
// each time it is disabled (with eEnableAndDisable).
class UI_BackKeyEventRegister : public engine::Component {
 public:
  enum class TriggerType { eNone = 0, eEnableAndDisable = 1 };

  bool mRegisterBackKeyEvent_ = false;
  TriggerType mTriggerType_ = TriggerType::eNone;
  UI_Window::UIWindowBackKeyEventType mUIWindowBackKeyEventType_ = UI_Window::UIWindowBackKeyEventType::eDoNoThing;
  engine::Handle<UI_Base> mRunOutActionNode_;
  std::string mUIWindowBackKeyEventCreateOtherWindowName_;
  engine::Event<const engine::PointerEventData*> mCustomCallback;

  // Fields under these names, the kinds by their numbers, "mRunOutActionNode_" as a path.
  void Deserialize(const engine::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Registers() const { return mRegisterBackKeyEvent_ && mTriggerType_ == TriggerType::eEnableAndDisable; }
  void RunOutAction();
  bool pushed_ = false;
};

}  // namespace qb
