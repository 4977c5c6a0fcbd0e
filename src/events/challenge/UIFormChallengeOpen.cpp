/*
 * Offers today's challenge level and hands play on to the shared calendar. Init records the local
 * day in ChallengeSystem and saves it. Play passes through the calendar's network gate before
 * ToGameScene selects the day, starts its level and closes the window.
 */
#include "events/challenge/UIFormChallengeOpen.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "events/challenge/ChallengeCalendar.h"
#include "events/challenge/ChallengeSystem.h"
#include "foundation/TimeUtil.h"
#include "screens/common/WindowExit.h"

namespace qb {

void UIFormChallengeOpen::Deserialize(const engine::Fields& fields) {
  board = fields.ComponentRef<UI_Base>("board");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_play = fields.ComponentRef<engine::Button>("btn_play");
}

void UIFormChallengeOpen::ClearUIComponents() {
  board.Reset();
  btn_close.Reset();
  btn_play.Reset();
}

void UIFormChallengeOpen::Init() {
  // The date is taken once and captured by value, so a window left open past midnight still starts
  // the day it was opened on.
  const DateTime today = DateTime::Today();
  ChallengeSystem& model = *ChallengeSystem::GetInstance();
  model.OpenFormShowDays = static_cast<int32_t>(TimeUtil::LocalDayNumber());
  if (btn_play) btn_play->onClick().Set([this, today] { ChallengeCalendar::ThroughNetworkGate([this, today] { ToGameScene(today); }); });
  if (btn_close) btn_close->onClick().Set([this] { WindowExit::Close(this, board.Get()); });
  model.SaveData();
}

void UIFormChallengeOpen::ToGameScene(const DateTime& today) {
  ChallengeSystem& model = *ChallengeSystem::GetInstance();
  // The selection is set before the start, since UIFormChallengeWin reads CurPage and CurIndex for
  // its date and reward.
  model.CurPage = today;
  model.CurIndex = today.Day();
  ChallengeCalendar::StartLevel(model.GetLevelId(today));
  WindowExit::Close(this, board.Get());
}

}  // namespace qb
