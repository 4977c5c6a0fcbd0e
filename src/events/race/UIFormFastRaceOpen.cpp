/*
 * Announces a race with its goal and time left and leads into the race window. Play opens that
 * window, and so does the close button while the race has never been opened; the countdown running
 * out just closes the pop-up. Whichever way it goes, the destroy callback set up in Init releases
 * the home page's queue, which RaceChain leaves held when it opens this pop-up.
 */
#include "events/race/UIFormFastRaceOpen.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventWindow.h"
#include "events/race/RaceChain.h"
#include "events/race/UIFormFastRace.h"
#include "events/race/UnicornSystem.h"
#include "screens/common/TextFormat.h"
#include "screens/shell/Timer.h"
#include "services/analytics/CollectData.h"

namespace qb {

void UIFormFastRaceOpen::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormFastRaceOpen:]{}", content); }

void UIFormFastRaceOpen::ClearUIComponents() {
  text_countdown.Reset();
  text_des.Reset();
  btn_play.Reset();
  btn_close.Reset();
}

void UIFormFastRaceOpen::Deserialize(const engine::Fields& fields) {
  text_countdown = fields.ComponentRef<Timer>("text_countdown");
  text_des = fields.ComponentRef<engine::Text>("text_des");
  btn_play = fields.ComponentRef<engine::Button>("btn_play");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
}

void UIFormFastRaceOpen::OpenRace() {
  CollectData::TrackFastrace("interface_shown,1");
  if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormFastRace>(manager);
}

void UIFormFastRaceOpen::Init() {
  UnicornSystem* race = UnicornSystem::GetInstance();
  if (text_countdown) {
    text_countdown->SetTimeRemaining(race ? static_cast<float>(race->GetUnicornTimeLong()) : 0);
    text_countdown->OnTimeFinish.Add([this] { EventWindow::Close(this); });
  }
  if (race) TextFormat::Fill(text_des.Get(), race->GoalLevel());
  if (btn_play)
    btn_play->onClick().Add([this] {
      // Set before the race opens, so that a tap on close while this window is going away does not
      // open it a second time.
      isShow = true;
      OpenRace();
      EventWindow::Close(this);
    });
  if (btn_close)
    btn_close->onClick().Add([this] {
      UnicornSystem* open = UnicornSystem::GetInstance();
      // An open count of 0 means the player has not joined yet. Opening the race window makes the
      // join, as its AdvanceModel does that at 0, so closing this pop-up does not skip the race.
      if (open && open->IsUnicornOpen() && open->GetOpenTimes() == 0 && !isShow) OpenRace();
      EventWindow::Close(this);
    });
  // A callback set before Init is kept and runs first, then the queue is released; plain
  // assignment would drop it.
  auto previous = std::move(OnDestroyCallBack);
  OnDestroyCallBack = [previous] {
    if (previous) previous();
    RaceChain::HoldHomeQueue(false);
  };
}

}  // namespace qb
