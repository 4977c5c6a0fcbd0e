/*
 * Declares the window that grants extra shots; InitWith must run after the layout is read, as it
 * binds the button found there.
 */
#pragma once
#include <cstdint>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace qb {

class GameControl;
class UI_Base;

// Ten more shots for the running level, on one confirm.
class UIFormAdd10balls : public UI_WindowBase {
 public:
  static constexpr int32_t kShots = 10;

  void InitWith(GameControl* controlor);

  std::string GetWindowName() const override { return "UIFormAdd10balls"; }
  void ClearUIComponents() override;

  // A plain pointer, not owned; null is accepted.
  GameControl* controlor = nullptr;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::Button> btn_red_m;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  // Set at the first confirm and not reset by this class.
  bool added_ = false;
};

}  // namespace qb
