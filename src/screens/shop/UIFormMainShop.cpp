/*
 * Fills the shop page the first time it is entered and leaves it alone on later visits. Init only
 * connects the scroller to the list, which has no entries yet; EnterForm then binds the table,
 * starts the coin counter and builds the collapsed list, in that order.
 */
#include "screens/shop/UIFormMainShop.h"

#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopAnalytics.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RunDataManager.h"

namespace qb {

void UIFormMainShop::Deserialize(const engine::Fields& fields) {
  list.Deserialize(fields);
  playerCoin = fields.ComponentRef<engine::Text>("playerCoin");
}

void UIFormMainShop::Init(int, MainScrollerController*) {
  if (list.scrollview) list.scrollview->SetDelegate(&list);
}

void UIFormMainShop::EnterForm() {
  // Despite its name the flag is true once the page has been built, which also keeps the refresh
  // events from being registered twice.
  if (isFirstEnter) return;
  ShopAnalytics::TrackShopShown();
  isFirstEnter = true;
  RunDataManager* tables = RunDataManager::GetInstance();
  list.Bind(tables ? tables->GetRunDataAsset<RDShopData>() : nullptr);
  list.InitCoin(playerCoin.Get(), gameObject());
  list.InitShopItem(false);
  // A bought ad removal leaves the page's list too, not only the next one built.
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { list.InitShopItem(list.IsShowAll()); },
                                  UI_Base_EventName::RefreshPayRemoveAd);
}

}  // namespace qb
