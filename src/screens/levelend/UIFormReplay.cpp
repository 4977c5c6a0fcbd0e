/*
 * Fills and drives the window shown after a lost level. InitWith applies the difficulty look,
 * writes the level and the goals left, binds the buttons and reports the failure, so it should run
 * once per loss; Init separately sets up the coin counter and the two offer boards. From there the
 * player either replays, with leaving_ guarding against repeats, or loads the main scene.
 */
#include "screens/levelend/UIFormReplay.h"

#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/control/GameControl.h"
#include "screens/common/TextFormat.h"
#include "screens/common/WindowExit.h"
#include "screens/levelend/Noads_board.h"
#include "screens/levelend/RunningGameControl.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/stats/DcUtil.h"

namespace qb {

void UIFormReplay::Deserialize(const engine::Fields& fields) {
  look.Read(fields, "level_title", "ui_board_normal");
  all = fields.ComponentRef<UI_Base>("all");
  level_title = fields.ComponentRef<engine::Text>("level_title");
  step_desc = fields.ComponentRef<engine::Text>("step_desc");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  btn_try_again = fields.ComponentRef<engine::Button>("btn_try_again");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  noads_board = fields.ComponentRef<Noads_board>("noads_board");
  specialgift_board = fields.ComponentRef<Noads_board>("specialgift_board");
  btn_coin_board = fields.ObjectRef("btn_coin_board");
}

void UIFormReplay::ClearUIComponents() {
  look.Clear();
  all.Reset();
  level_title.Reset();
  step_desc.Reset();
  player_coin.Reset();
  btn_try_again.Reset();
  btn_close.Reset();
  noads_board.Reset();
  specialgift_board.Reset();
  btn_coin_board.Reset();
}

void UIFormReplay::InitWith(GameControl* control, int32_t goalBall) {
  controlor = control;
  // Without a controller the level id falls back to 0, and the texts and the difficulty lookup go
  // on with that.
  int32_t levelId = control ? control->levelId : 0;
  // The difficulty is looked up by id among the normal levels, whatever type the controller holds.
  look.Apply(LevelManager::GetInstance().GetLevelDifficulty(levelId, LevelType::eNormal));
  TextFormat::Fill(level_title.Get(), levelId);
  TextFormat::Fill(step_desc.Get(), goalBall);
  InitButtonFunc();
  DcUtil::GetInstance()->FailLevel(goalBall);
}

void UIFormReplay::InitButtonFunc() {
  if (btn_try_again)
    btn_try_again->onClick().Set([this] {
      // One restart however often it is tapped during the exit.
      if (leaving_) return;
      leaving_ = true;
      // The exit is started first, and the replay is then requested in the same tap without
      // waiting for the window to go.
      WindowExit::Close(this, all.Get());
      RunningGameControl::ReplayBehindCurtain();
    });
  if (btn_close) btn_close->onClick().Set([] { CustomSceneManager::GetInstance()->LoadScene(kMainScene, true); });
}

void UIFormReplay::Init() {
  coins.Init(player_coin.Get(), btn_coin_board.Get());
  // Both boards are the same class, told apart by the second argument; the first is false here and
  // true in the win window.
  if (noads_board) noads_board->SetShowType(false, 0);
  if (specialgift_board) specialgift_board->SetShowType(false, 1);
}

}  // namespace qb
