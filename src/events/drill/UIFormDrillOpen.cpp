/*
 * Fills in the announcement pop-up and wires its three ways out: play, close and the countdown's
 * end. Init picks one of two sets of texts by whether this is the first full tank, and the same
 * flag chooses the analytics event. Every way out goes through CloseWindow, which acts once. The
 * home page stays held until ReleaseHome, or until the drill window if play managed to open it.
 */
#include "events/drill/UIFormDrillOpen.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "events/drill/DrillSystem.h"
#include "events/drill/UIFormDrill.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/shell/Timer.h"
#include "services/analytics/CollectData.h"

namespace qb {

void UIFormDrillOpen::Deserialize(const engine::Fields& fields) {
  all = fields.ObjectRef("all");
  board = fields.ObjectRef("board");
  text_title = fields.ObjectRef("text_title");
  btn_close = fields.ComponentRef<UI_EventExtend>("btn_close");
  btn_play = fields.ComponentRef<UI_EventExtend>("btn_play");
  text_des = fields.ObjectRef("text_des");
  text_play = fields.ObjectRef("text_play");
  text_awesome = fields.ObjectRef("text_awesome");
  text_full = fields.ObjectRef("text_full");
  text_countdown = fields.ComponentRef<Timer>("text_countdown");
}

void UIFormDrillOpen::ClearUIComponents() {
  for (auto* object : {&all, &board, &text_title, &text_des, &text_play, &text_awesome, &text_full}) object->Reset();
  btn_close.Reset();
  btn_play.Reset();
  text_countdown.Reset();
}

void UIFormDrillOpen::Init() {
  DrillSystem* drill = DrillSystem::GetInstance();
  isFull = drill->IsFristFullFuel();
  // The home page is looked up by name and may be absent; ReleaseHome then does nothing.
  if (auto* found = engine::GameObject::Find("UIFormMainMenu")) home_ = found->GetComponent<UIFormMainMenu>();
  if (text_countdown) {
    text_countdown->SetTimeRemaining(static_cast<float>(drill->GetCountDown()));
    text_countdown->OnTimeFinish.Add([this] {
      ReleaseHome();
      CloseWindow();
    });
  }
  if (btn_play) btn_play->OnClick = [this](const engine::PointerEventData&) {
    // The pop-up can still be pressed while its exit runs, and a second press would track and
    // release again.
    if (closing_) return;
    CollectData::TrackDrill(isFull ? "full_drill,goto" : "login_drill,goto");
    // The drill window hands the queue back itself.
    if (!UI_ManagerEx::PopUpForm<UIFormDrill>(UI_Manager::GetInstance())) ReleaseHome();
    CloseWindow();
  };
  if (btn_close) btn_close->OnClick = [this](const engine::PointerEventData&) {
    if (closing_) return;
    CollectData::TrackDrill(isFull ? "full_drill,close" : "login_drill,close");
    ReleaseHome();
    CloseWindow();
  };
  InitType(isFull);
}

void UIFormDrillOpen::InitType(bool isFuelFull) {
  for (auto* object : {&text_des, &text_play})
    if (*object) (*object)->SetActive(!isFuelFull);
  for (auto* object : {&text_awesome, &text_full})
    if (*object) (*object)->SetActive(isFuelFull);
}

void UIFormDrillOpen::ReleaseHome() {
  if (home_) home_->SetRunning(false);
}

void UIFormDrillOpen::CloseWindow() {
  // closing_ is raised before the exit starts, so later calls return here. Without a UI_Window to
  // run the exit, the form closes directly.
  if (closing_) return;
  closing_ = true;
  if (UI_Window* window = GetUIWindowComponent())
    window->RunOutAction();
  else
    Close(true);
}

}  // namespace qb
