#pragma once
#include <string>
#include <vector>

#include "corelib/actions/ActionBase.h"

namespace qb {

class UI_Window;

// Shared parts of the window-operation kinds: a window and layer chosen by name (with the
// editor's choice lists, which copies leave out) and the window that owns the animated object.
class ActionWindowBase : public ActionBase {
 public:
  ActionWindowBase() { ShowSettings(false, false, false); }
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;
  // The UI_Window on obj or its nearest ancestor that has one.
  static UI_Window* OwningWindow(engine::GameObject* obj);

  std::string layerName_;
  std::string windowName_;
  std::vector<std::string> UILayerNameList_;
  std::vector<std::string> UIWindowNameList_;

  void OnCloned() override {
    UILayerNameList_.clear();
    UIWindowNameList_.clear();
  }
};

}  // namespace qb
