/*
 * Connects the pause window's buttons and switches to the services behind them. InitWith takes the
 * level's controller, which is read here only to tell a challenge from a normal level, and
 * attaches the handlers; the switches start from the player's stored settings. Restart and
 * ExitLevel are the two ways out of the running level: they share leaving_, so the first one
 * tapped shuts out the other, and both show an ad, report to the statistics and close the window.
 */
#include "screens/levelend/UIFormPause.h"

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "play/control/GameControl.h"
#include "screens/common/WindowExit.h"
#include "screens/levelend/RunningGameControl.h"
#include "screens/levelend/UIFormTeach.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/ads/ADsLogic.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"
#include "services/stats/DcUtil.h"

namespace qb {

void UIFormPause::Deserialize(const engine::Fields& fields) {
  all = fields.ComponentRef<UI_Base>("all");
  btn_restart = fields.ComponentRef<engine::Button>("btn_restart");
  btn_exit = fields.ComponentRef<engine::Button>("btn_exit");
  btn_help = fields.ComponentRef<engine::Button>("btn_help");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_sound = fields.ComponentRef<engine::Toggle>("btn_sound");
  btn_music = fields.ComponentRef<engine::Toggle>("btn_music");
  btn_shake = fields.ComponentRef<engine::Toggle>("btn_shake");
}

void UIFormPause::ClearUIComponents() {
  all.Reset();
  btn_restart.Reset();
  btn_exit.Reset();
  btn_help.Reset();
  btn_close.Reset();
  btn_sound.Reset();
  btn_music.Reset();
  btn_shake.Reset();
}

// Without a controller the level counts as a normal one.
bool UIFormPause::IsChallenge() const { return controlor && controlor->levelType == LevelType::eChallenge; }

void UIFormPause::InitWith(GameControl* control) {
  controlor = control;
  if (btn_restart) btn_restart->onClick().Set([this] { Restart(); });
  if (btn_exit) btn_exit->onClick().Set([this] { ExitLevel(); });
  if (btn_help)
    btn_help->onClick().Set([] {
      // The handler does not close the pause, so the player comes back to it after the guide.
      if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormTeach>(manager);
    });
  if (btn_close) btn_close->onClick().Set([this] { WindowExit::Close(this, all.Get()); });
  InitToggles();
}

void UIFormPause::Restart() {
  // Nothing in this class sets the flag back, so one window object leaves the level at most once.
  if (leaving_) return;
  leaving_ = true;
  ADsLogic::GetInstance()->ShowFullAd(IsChallenge() ? ADsLogic::InterVideoType::eChallengeRetry : ADsLogic::InterVideoType::eLevelRetry,
                                      "passlevel");
  RunningGameControl::ReplayBehindCurtain();
  DcUtil::GetInstance()->ExitLevel();
  Close(true);
}

void UIFormPause::ExitLevel() {
  if (leaving_) return;
  leaving_ = true;
  ADsLogic::GetInstance()->ShowFullAd(IsChallenge() ? ADsLogic::InterVideoType::eChallengeExit : ADsLogic::InterVideoType::eLevelExit,
                                      "passlevel");
  // The flag is static and outlives this window, so it is cleared before the main scene loads.
  GameData::isChallengeStage = false;
  DcUtil::GetInstance()->ExitLevel();
  CustomSceneManager::GetInstance()->LoadScene(kMainScene, true);
  Close(true);
}

void UIFormPause::InitToggles() {
  UserManager* user = UserManager::GetInstance();
  if (btn_sound) {
    // The stored value is shown without raising a change, so opening the window writes nothing
    // back. The same method name reads the setting without an argument and saves it with one.
    btn_sound->SetIsOnWithoutNotify(user->IsSoundCanPlay());
    btn_sound->onValueChanged().Set([](bool on) { UserManager::GetInstance()->IsSoundCanPlay(on); });
  }
  if (btn_music) {
    btn_music->SetIsOnWithoutNotify(user->IsMusicCanPlay());
    btn_music->onValueChanged().Set([](bool on) { UserManager::GetInstance()->IsMusicCanPlay(on); });
  }
  if (btn_shake) {
    btn_shake->SetIsOnWithoutNotify(user->IsShake());
    btn_shake->onValueChanged().Set([](bool on) { UserManager::GetInstance()->IsShake(on); });
  }
}

}  // namespace qb
