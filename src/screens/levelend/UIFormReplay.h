#pragma once
#include <cstdint>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "screens/levelend/DifficultyLook.h"
#include "screens/levelend/EndCoinBoard.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class GameControl;
class Noads_board;
class UI_Base;

// The window of a lost normal level: the level, the goals that were left, the coins, an offer
// board; try again replays the level behind the curtain, close goes back to the main menu.
class UIFormReplay : public UI_WindowBase {
 public:
  static constexpr const char* kMainScene = "mainScene";

  // Fills the window for the controller's level with `goalBall` goals left, binds its buttons and
  // records the failure in the level statistics.
  void InitWith(GameControl* controlor, int32_t goalBall);

  std::string GetWindowName() const override { return "UIFormReplay"; }
  void ClearUIComponents() override;
  // The coin counter and the offer boards.
  void Init() override;

  GameControl* controlor = nullptr;
  DifficultyLook look;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::Text> level_title, step_desc, player_coin;
  engine::Handle<engine::Button> btn_try_again, btn_close;
  engine::Handle<Noads_board> noads_board, specialgift_board;
  engine::Handle<engine::GameObject> btn_coin_board;
  EndCoinBoard coins;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitButtonFunc();
  bool leaving_ = false;
};

}  // namespace qb
