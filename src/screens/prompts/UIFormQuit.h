#pragma once
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qb {

class IGameControl;

// The level-exit question: the level's number on a board coloured by its difficulty; quit goes
// straight to the main menu, replay restarts the level.
class UIFormQuit : public UI_WindowBase {
 public:
  static constexpr const char* kMainScene = "mainScene";

  std::string GetWindowName() const override { return "UIFormQuit"; }
  void ClearUIComponents() override;
  // The controller must outlive the window.
  void InitWith(IGameControl* control);
  // Shows the board of the level's difficulty, 0 to 3; none for any other.
  void ChooseBoard();
  void InitLabel();
  void InitButtonFunc();

  IGameControl* controlor = nullptr;
  engine::Handle<engine::Image> all, ui_board_normal, ui_board_hard, ui_board_exhard, ui_board_hell, prop_board;
  engine::Handle<engine::Text> level_title, youdontcollectanyitems;
  engine::Handle<engine::Button> btn_red_m, btn_blue_m;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
