#include "corelib/window/UI_Window.h"

#include "corelib/window/UI_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace qb {

std::vector<std::string> UI_Window::GetAllRegisterLayerName() {
  UI_Manager* manager = UI_Manager::GetInstance();
  return manager ? manager->GetRegisterLayerNames() : std::vector<std::string>{};
}

void UI_Window::Deserialize(const engine::Fields& fields) {
  fields.Read("autoRegister_", autoRegister_);
  fields.Read("registerLayerName_", registerLayerName_);
  fields.Read("autoSortingOrder_", autoSortingOrder_);
  fields.Read("canvasRenderModeUseCamera_", canvasRenderModeUseCamera_);
  fields.Read("mRegisterBackKeyEvent_", mRegisterBackKeyEvent_);
  int backKeyType = static_cast<int>(mUIWindowBackKeyEventType_);
  if (fields.Read("mUIWindowBackKeyEventType_", backKeyType)) {
    if (backKeyType >= 0 && backKeyType <= static_cast<int>(UIWindowBackKeyEventType::eCallCustomFunction))
      mUIWindowBackKeyEventType_ = static_cast<UIWindowBackKeyEventType>(backKeyType);
    else
      engine::Log::Error("UI_Window: {} is no back-key event type", backKeyType);
  }
  fields.Read("mUIWindowBackKeyEventCreateOtherWindowName_", mUIWindowBackKeyEventCreateOtherWindowName_);
}

void UI_Window::Start() {
  if (!autoRegister_) return;
  if (registerLayerName_.empty()) {
    engine::Log::Error("窗体 {} 未选择将注册的UI层级", gameObject()->name());
    return;
  }
  if (UI_Manager* manager = UI_Manager::GetInstance())
    manager->AddWindowToLayer(gameObject(), registerLayerName_, UI_Manager::UIAddType::eNone, autoSortingOrder_);
}

}  // namespace qb
