#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace qb {

// What a window template says about how its window joins the window manager: whether it
// registers itself in a layer when it starts (taking a sorting order from the manager's counter),
// whether the manager puts its canvas in camera mode when it creates it, and what the back key
// does with it.
class UI_Window : public engine::Component {
 public:
  enum class UIWindowBackKeyEventType {
    eDoNoThing = 0,
    eCloseDirect = 1,
    eCloseWithOutAction = 2,
    eCreateOtherWindow = 3,
    eCallCustomFunction = 4,
  };

  // The manager's layer names, for choosing registerLayerName_.
  static std::vector<std::string> GetAllRegisterLayerName();

  bool autoRegister_ = true;
  std::string registerLayerName_;
  bool autoSortingOrder_ = true;
  bool canvasRenderModeUseCamera_ = false;
  bool mRegisterBackKeyEvent_ = false;
  UIWindowBackKeyEventType mUIWindowBackKeyEventType_ = UIWindowBackKeyEventType::eDoNoThing;
  std::string mUIWindowBackKeyEventCreateOtherWindowName_;

  // Fields under these names; "mUIWindowBackKeyEventType_" by its number.
  void Deserialize(const engine::Fields& fields) override;

 protected:
  // Registers the window in its layer (autoRegister_); a window without a layer name is logged
  // and stays unregistered.
  void Start() override;
};

}  // namespace qb
