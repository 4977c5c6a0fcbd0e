#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace qb {

class Timer;
class UI_EventExtend;
class UIFormMainMenu;

// The pop-up of the home page's start-up queue that announces the drilling event when it opens
// and a full tank of fuel. Play opens the drill window; close, play and the season's end all
// hand the queue back to the home page and close the pop-up.
class UIFormDrillOpen : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormDrillOpen"; }
  void Init() override;
  // The opening texts, or the full-tank texts.
  void InitType(bool isFuelFull);
  void ClearUIComponents() override;

  engine::Handle<engine::GameObject> all, board, text_title;
  engine::Handle<UI_EventExtend> btn_close, btn_play;
  engine::Handle<engine::GameObject> text_des, text_play, text_awesome, text_full;
  engine::Handle<Timer> text_countdown;
  bool isFull = false;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ReleaseHome();
  void CloseWindow();

  engine::Handle<UIFormMainMenu> home_;
  bool closing_ = false;
};

}  // namespace qb
