/*
 * Sells a pack of one booster for coins. Init sets up the coin display and the way to the shop;
 * InitWith then fills the window from the booster table and binds the pay button. A tap goes
 * through IsBuySuccess, which either takes the coins or opens the shop, and only a paid tap grants
 * the pack and closes the window. The type field ties the grant and the analytics to the same
 * booster.
 */
#include "screens/levelend/UIFormItemShop.h"

#include <memory>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/TextLabelExtend.h"
#include "screens/common/WindowExit.h"
#include "screens/levelend/CoinWallet.h"
#include "screens/levelend/PopupByName.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDLevelPropData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// Links a booster to its two analytics names: avenue for opening the shop, source for coins spent.
struct PropTrack {
  ItemType type;
  CollectData::ShowShopType avenue;
  const char* source;
};
// A booster sold here but absent from this list can still be bought, only without analytics.
constexpr PropTrack kTracks[] = {
    {ItemType::VortexBall, CollectData::ShowShopType::eProp1, "vortex_bubble"},
    {ItemType::AddThreeBall, CollectData::ShowShopType::eProp2, "bubble_charger"},
    {ItemType::LightingBall, CollectData::ShowShopType::eProp3, "laser_bubble"},
    {ItemType::ColourfulBall, CollectData::ShowShopType::eProp4, "rainbow_bomb"},
};
}  // namespace

void UIFormItemShop::Deserialize(const engine::Fields& fields) {
  all = fields.ComponentRef<UI_Base>("all");
  title = fields.ComponentRef<engine::Text>("title");
  tb_desc = fields.ComponentRef<engine::Text>("tb_desc");
  tb = fields.ComponentRef<engine::Text>("tb");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  props = fields.ComponentRef<engine::Image>("props");
  btn_pay = fields.ComponentRef<engine::Button>("btn_pay");
  btn_coin_board = fields.ComponentRef<engine::Button>("btn_coin_board");
}

void UIFormItemShop::ClearUIComponents() {
  all.Reset();
  title.Reset();
  tb_desc.Reset();
  tb.Reset();
  player_coin.Reset();
  props.Reset();
  btn_pay.Reset();
  btn_coin_board.Reset();
}

void UIFormItemShop::Init() {
  CoinWallet::Follow(player_coin.Get());
  if (btn_coin_board)
    btn_coin_board->onClick().Set([this] {
      // Reads type at the tap, so it reports the booster set by InitWith, not the default.
      TrackShowShop(true, 0);
      PopupByName("UIFormShop");
    });
}

void UIFormItemShop::InitWith(ItemType itemType) {
  type = itemType;
  RunDataManager* tables = RunDataManager::GetInstance();
  std::shared_ptr<RDLevelPropData> data = tables ? tables->GetRunDataAsset<RDLevelPropData>() : nullptr;
  // Checked before at(), which throws on a missing key. On this path the pay button gets no
  // purchase handler and the texts stay as they were.
  if (!data || !data->propDatas.count(itemType)) {
    engine::Log::Error("UIFormItemShop: no booster {} in the booster table", static_cast<int>(itemType));
    return;
  }
  const RDLevelPropData::PropData& prop = data->propDatas.at(itemType);
  if (props)
    if (auto sprite = prop.item_icon_big.Get()) {
      props->SetSprite(sprite);
      // Follows the new sprite, as the native size is taken from it.
      props->SetNativeSize();
    }
  TextLabelExtend::SetTextMontageEx(tb_desc.Get(), prop.item_name);
  if (tb) tb->SetText(std::to_string(prop.tb_x3));
  TextLabelExtend::SetTextEx(title.Get(), prop.item_name);
  // The price of the whole pack, not of one piece: a value of 900 is shown as 900 and charged once
  // for all three. It is copied into the handler because the table row is only borrowed here.
  int32_t price = prop.tb_x3;
  if (btn_pay)
    btn_pay->onClick().Set([this, price] {
      // One purchase however often it is tapped during the exit.
      if (bought_ || !IsBuySuccess(price)) return;
      bought_ = true;
      // Reached only after the coins are taken, so the pack is never granted unpaid.
      UserManager::GetInstance()->AddItemCount(type, kPackCount, true, true, true);
      WindowExit::Close(this, all.Get());
    });
}

bool UIFormItemShop::IsBuySuccess(int32_t price) {
  // Spend changes nothing when it fails, so opening the shop costs the player nothing.
  if (!CoinWallet::Spend(price)) {
    TrackShowShop(true, 0);
    PopupByName("UIFormShop");
    return false;
  }
  // Reported after the payment, so refused attempts are not counted as coins spent.
  TrackShowShop(false, price);
  return true;
}

void UIFormItemShop::TrackShowShop(bool isShop, int32_t price) const {
  for (const PropTrack& track : kTracks) {
    if (track.type != type) continue;
    // The price matters only for spending: 300 coins on VortexBall report "vortex_bubble" with
    // 300, while shop openings pass 0, which is ignored.
    if (isShop)
      CollectData::TrackShowSHopData(track.avenue);
    else
      CollectData::TrackCoins(track.source, price);
  }
}

}  // namespace qb
