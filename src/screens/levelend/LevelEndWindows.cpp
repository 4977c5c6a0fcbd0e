/*
 * Turns requests from the level controller and the HUD into open windows. Awake installs the
 * object behind two interfaces, and each Open call pops up a form and hands it the data or the
 * running GameControl. Most forms are opened by type, the challenge's won window by name.
 */
#include "screens/levelend/LevelEndWindows.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "play/control/GameControl.h"
#include "screens/levelend/PopupByName.h"
#include "screens/levelend/UIFormItemShop.h"
#include "screens/levelend/UIFormPause.h"
#include "screens/levelend/UIFormPlayOn.h"
#include "screens/levelend/UIFormReplay.h"
#include "screens/levelend/UIFormWin.h"

namespace qb {

namespace {
// Gives null when there is no manager or the form cannot be opened, so each caller tests the
// result before InitWith.
template <class T>
T* Popup() {
  UI_Manager* manager = UI_Manager::GetInstance();
  return manager ? UI_ManagerEx::PopUpForm<T>(manager) : nullptr;
}
}  // namespace

void LevelEndWindows::Awake() {
  ILevelEndWindows::Install(this);
  IHudWindows::Install(this);
}

void LevelEndWindows::OnDestroy() {
  // Each slot is emptied only if it still holds this object, so a successor that has already
  // installed itself stays in place.
  if (ILevelEndWindows::Get() == this) ILevelEndWindows::Install(nullptr);
  if (IHudWindows::Get() == this) IHudWindows::Install(nullptr);
}

void LevelEndWindows::OpenWin(int32_t score, int32_t stars, LevelType type) {
  if (auto* window = Popup<UIFormWin>()) window->InitWith(score, stars, type);
}

void LevelEndWindows::OpenChallengeWin(const LevelMeta&) {
  // That window reads its level from the daily challenge itself.
  PopupByName(kChallengeWin);
}

void LevelEndWindows::OpenPlayOn() {
  if (auto* window = Popup<UIFormPlayOn>()) {
    window->InitWith(GameControl::instance());
    return;
  }
  // Without the offer the level must still end.
  if (GameControl* control = GameControl::instance()) control->ShowReplay();
}

void LevelEndWindows::DeclinePlayOn() {
  UI_Manager* manager = UI_Manager::GetInstance();
  // Looks up a window that is already there instead of opening one, and declines through its own
  // close handler. With none found, nothing happens.
  if (auto* window = manager ? manager->GetWindow<UIFormPlayOn>() : nullptr) window->CloseButtonClick();
}

void LevelEndWindows::OpenReplay(int32_t goalBall) {
  if (auto* window = Popup<UIFormReplay>()) window->InitWith(GameControl::instance(), goalBall);
}

void LevelEndWindows::OpenPause() {
  if (auto* window = Popup<UIFormPause>()) window->InitWith(GameControl::instance());
}

void LevelEndWindows::OpenItemShop(ItemType itemType) {
  if (auto* window = Popup<UIFormItemShop>()) window->InitWith(itemType);
}

}  // namespace qb
