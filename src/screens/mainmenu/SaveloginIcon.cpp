/*
 * Wires the cloud-save sign-in button: a red dot marks it until the first tap, which is stored in
 * the player record, and the sign-in success event calls the refresh callback given to SetData.
 */
#include "screens/mainmenu/SaveloginIcon.h"

#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "services/record/FormType.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

void SaveloginIcon::Deserialize(const engine::Fields& fields) {
  btn_fblogin = fields.ComponentRef<engine::Button>("btn_fblogin");
  fbloginRedPoint = fields.ObjectRef("fbloginRedPoint");
}

void SaveloginIcon::SetData(std::function<void()> refresh) {
  UserManager* record = UserManager::GetInstance();
  // Without a player record the dot is shown, as for a player who has not tapped yet.
  bool tapped = record && record->IsFirstPopForm(FormType::fMainMenuFBClick);
  if (fbloginRedPoint) fbloginRedPoint->SetActive(!tapped);
  if (!btn_fblogin) return;
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->RegisterRefreshEvent(btn_fblogin->gameObject(), [refresh](const std::string&) {
      if (refresh) refresh();
    }, UI_Base_EventName::RefreshFBLoginSucces);
  // Only its own listener is replaced when the cell is reused: the template may add others.
  if (clickToken_) btn_fblogin->onClick().Remove(clickToken_);
  clickToken_ = btn_fblogin->onClick().Add([this] {
    UserManager* user = UserManager::GetInstance();
    // The stored flag decides, not the dot, so later taps write nothing to the record.
    if (!user || user->IsFirstPopForm(FormType::fMainMenuFBClick)) return;
    user->SetFirstPopForm(FormType::fMainMenuFBClick, true);
    if (fbloginRedPoint) fbloginRedPoint->SetActive(false);
  });
}

}  // namespace qb
