/*
 * Sets up the shop window in a single Init pass: load the tables, bind the list, start the
 * counter, build the rows, then register for payment refreshes. Each refresh event is tied to a
 * widget of the window as its owner, and a missing widget skips its registration.
 */
#include "screens/shop/UIFormShop.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "screens/common/ResultTip.h"
#include "screens/common/WindowExit.h"
#include "screens/shop/ShopAnalytics.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RunDataManager.h"

namespace qb {

void UIFormShop::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormShop:]{}", content); }

void UIFormShop::ClearUIComponents() {
  list.ClearUIComponents();
  player_coin.Reset();
  btn_close.Reset();
  tips_cancelled.Reset();
  panel.Reset();
}

void UIFormShop::Deserialize(const engine::Fields& fields) {
  list.Deserialize(fields);
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  btn_close = fields.ComponentRef<UI_EventExtend>("btn_close");
  tips_cancelled = fields.ComponentRef<UI_Base>("tips_cancelled");
  panel = fields.ComponentRef<UI_Base>("panel");
}

void UIFormShop::Init() {
  RunDataManager* tables = RunDataManager::GetInstance();
  // The tables are loaded here before the shop asset is requested from them.
  if (tables) tables->Load();
  list.Bind(tables ? tables->GetRunDataAsset<RDShopData>() : nullptr);
  // Must precede InitShopItem, since the cells it leads to read this flag to choose between
  // sliding in and showing at once.
  list.isRunAction = true;
  // The panel is looked up at the click, not when the handler is made.
  if (btn_close) btn_close->OnClick = [this](const engine::PointerEventData&) { WindowExit::Close(this, panel.Get()); };
  list.InitCoin(player_coin.Get(), player_coin ? player_coin->gameObject() : nullptr);
  list.InitShopItem(false);
  ShopAnalytics::TrackShopShown();
  UI_Manager* manager = UI_Manager::Existing();
  if (!manager) return;
  if (btn_close)
    manager->RegisterRefreshEvent(btn_close->gameObject(), [this](const std::string&) { list.InitShopItem(list.IsShowAll()); },
                                  UI_Base_EventName::RefreshPayRemoveAd);
  if (tips_cancelled)
    manager->RegisterRefreshEvent(tips_cancelled.Get(), [this](const std::string&) {
      ResultTip::Show(tips_cancelled.Get(), {}, 0, nullptr);
    }, UI_Base_EventName::RefreshPayFail);
}

}  // namespace qb
