/*
 * Gives the level windows access to the running GameControl, with restarts sent through the
 * curtain.
 */
#include "screens/levelend/RunningGameControl.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "play/control/GameControl.h"
#include "screens/shell/UIFormCloud.h"

namespace qb {

namespace {
void ReplayNow() {
  // Looked up when called, since the curtain runs this later.
  if (GameControl* control = GameControl::instance()) control->Replay();
}
}  // namespace

int32_t RunningGameControl::LevelId() const {
  GameControl* control = GameControl::instance();
  // 0 means no level controller is running.
  return control ? control->levelId : 0;
}

void RunningGameControl::ReplayBehindCurtain() {
  UI_Manager* manager = UI_Manager::GetInstance();
  if (UIFormCloud* curtain = manager ? UI_ManagerEx::PopUpForm<UIFormCloud>(manager) : nullptr) {
    curtain->InitWithReplay(&ReplayNow);
    // The curtain now owns the restart; going on would replay twice.
    return;
  }
  ReplayNow();
}

}  // namespace qb
