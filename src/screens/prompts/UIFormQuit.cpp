/*
 * Fits the quit window to the level being played once InitWith hands over its controller. InitWith
 * stores the controller before anything else, because the board, the title and the replay button
 * all read it. The board follows the level's difficulty and the title its number. The red button
 * needs no controller and loads the main scene.
 */
#include "screens/prompts/UIFormQuit.h"

#include <array>

#include "board/pack/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/prompts/IGameControl.h"
#include "screens/shell/CustomSceneManager.h"

namespace qb {

void UIFormQuit::ClearUIComponents() {
  all.Reset();
  ui_board_normal.Reset();
  ui_board_hard.Reset();
  ui_board_exhard.Reset();
  ui_board_hell.Reset();
  prop_board.Reset();
  level_title.Reset();
  youdontcollectanyitems.Reset();
  btn_red_m.Reset();
  btn_blue_m.Reset();
}

void UIFormQuit::Deserialize(const engine::Fields& fields) {
  all = fields.ComponentRef<engine::Image>("all");
  ui_board_normal = fields.ComponentRef<engine::Image>("ui_board_normal");
  ui_board_hard = fields.ComponentRef<engine::Image>("ui_board_hard");
  ui_board_exhard = fields.ComponentRef<engine::Image>("ui_board_exhard");
  ui_board_hell = fields.ComponentRef<engine::Image>("ui_board_hell");
  prop_board = fields.ComponentRef<engine::Image>("prop_board");
  level_title = fields.ComponentRef<engine::Text>("level_title");
  youdontcollectanyitems = fields.ComponentRef<engine::Text>("youdontcollectanyitems");
  btn_red_m = fields.ComponentRef<engine::Button>("btn_red_m");
  btn_blue_m = fields.ComponentRef<engine::Button>("btn_blue_m");
}

void UIFormQuit::InitWith(IGameControl* control) {
  // The controller may be null: then no board shows, the title keeps the layout's text and the
  // blue button does nothing.
  controlor = control;
  ChooseBoard();
  InitLabel();
  InitButtonFunc();
}

void UIFormQuit::ChooseBoard() {
  // Without a controller, -1 matches no index below, so all the boards are hidden.
  int difficulty = controlor ? LevelManager::GetInstance().GetLevelDifficulty(controlor->LevelId(), LevelType::eNormal) : -1;
  // The order is the difficulty number: 0 normal, 1 hard, 2 exhard, 3 hell. A difficulty of 2
  // shows ui_board_exhard and hides the rest; moving an entry would show the wrong board.
  const std::array<engine::Image*, 4> boards{ui_board_normal.Get(), ui_board_hard.Get(), ui_board_exhard.Get(), ui_board_hell.Get()};
  for (size_t i = 0; i < boards.size(); ++i)
    if (boards[i]) boards[i]->gameObject()->SetActive(static_cast<int>(i) == difficulty);
}

void UIFormQuit::InitLabel() {
  if (level_title && controlor) level_title->SetText("Level  " + std::to_string(controlor->LevelId()));
}

void UIFormQuit::InitButtonFunc() {
  // Binding twice (a second InitWith) would quit or replay twice per tap.
  if (btn_red_m) btn_red_m->onClick().Set([] { CustomSceneManager::GetInstance()->LoadScene(kMainScene, false); });
  if (btn_blue_m)
    btn_blue_m->onClick().Set([this] {
      // The controller is read at the tap, not when the handler is bound, so a later InitWith
      // takes effect here too.
      if (controlor) controlor->Replay();
    });
}

}  // namespace qb
