#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace qb {

// A thank-you note for enjoying the game; its close button acts through the layout.
class UIFormEnjoyGame : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormEnjoyGame"; }
  void ClearUIComponents() override { btn_close.Reset(); }

  engine::Handle<engine::Button> btn_close;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
