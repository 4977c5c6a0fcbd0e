/*
 * Reads and spends the player's Golds through UserManager and keeps a label in step with them. No
 * balance is stored here, so each call asks the user record again.
 */
#include "screens/levelend/CoinWallet.h"

#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

int32_t CoinWallet::Coins() {
  UserManager* user = UserManager::Existing();
  return user ? user->GetItemCount(ItemType::Golds) : 0;
}

bool CoinWallet::Spend(int32_t price) {
  // A price equal to the balance passes: with 100 coins, 100 is paid and 101 refused. Without a
  // user Coins() is 0, so a positive price stops here.
  if (Coins() < price) return false;
  UserManager::GetInstance()->AddItemCount(ItemType::Golds, -price, false, true, true);
  return true;
}

void CoinWallet::Follow(engine::Text* label) {
  if (!label) return;
  label->SetText(std::to_string(Coins()));
  // The callback can outlive the label, so it holds a handle and tests it.
  engine::Handle<engine::Text> handle(label);
  if (UI_Manager* manager = UI_Manager::GetInstance())
    manager->RegisterRefreshEvent(
        label->gameObject(), [handle](const std::string&) {
          if (handle) handle->SetText(std::to_string(Coins()));
        },
        UI_Base_EventName::RefreshGolds);
}

}  // namespace qb
