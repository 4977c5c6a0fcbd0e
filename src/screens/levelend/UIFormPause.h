#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace qb {

class GameControl;
class UI_Base;

// The pause over the running level: restart, leave for the main menu, the element guide, and
// the sound, music and vibration switches, which write the player's settings at once. Its
// close resumes play.
class UIFormPause : public UI_WindowBase {
 public:
  static constexpr const char* kMainScene = "mainScene";

  void InitWith(GameControl* controlor);

  std::string GetWindowName() const override { return "UIFormPause"; }
  void ClearUIComponents() override;

  GameControl* controlor = nullptr;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::Button> btn_restart, btn_exit, btn_help, btn_close;
  engine::Handle<engine::Toggle> btn_sound, btn_music, btn_shake;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  bool IsChallenge() const;
  void Restart();
  void ExitLevel();
  void InitToggles();
  bool leaving_ = false;
};

}  // namespace qb
