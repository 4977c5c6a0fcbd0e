#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qb {

class Timer;

// The race's opening pop-up: the goal and the time left; play opens the race window, and so does
// closing it while the race has not been opened yet. Its closing releases the home page's queue.
class UIFormFastRaceOpen : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormFastRaceOpen"; }
  void ClearUIComponents() override;
  void Init() override;
  static void ShowLog(std::string_view content);

  bool isShow = false;
  engine::Handle<Timer> text_countdown;
  engine::Handle<engine::Text> text_des;
  engine::Handle<engine::Button> btn_play, btn_close;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  static void OpenRace();
};

}  // namespace qb
