/*
 * Decides whether an offer board appears and wires up its purchase. SetShowType asks Offered
 * first; a refusal ends there, otherwise it reports the showing, picks the pay id, reveals the
 * board, binds the button and fills in the price. Offered and the two text builders are static and
 * need no board.
 */
#include "screens/levelend/Noads_board.h"

#include <memory>

#include <fmt/format.h>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameData.h"
#include "services/pay/PaymentLogic.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteRecords.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// Any kind other than 0 is named as the super pack.
const char* PackName(int32_t pack) { return pack == 0 ? "ads" : "superpack"; }
const char* WindowName(bool isWin) { return isWin ? "settle" : "replay"; }
}  // namespace

void Noads_board::Deserialize(const engine::Fields& fields) {
  fields.Read("isWin", isWin);
  btn_pay = fields.ComponentRef<engine::Button>("btn_pay");
  tb = fields.ComponentRef<engine::Text>("tb");
}

bool Noads_board::Offered(int32_t pack) {
  RemoteConfig* remote = RemoteConfig::GetInstance();
  std::shared_ptr<const PackShow> record = remote ? remote->GetRemoteConfig<PackShow>("pack_show") : nullptr;
  UserManager* user = UserManager::Existing();
  // No record means no offer at all.
  if (!record || !user || record->pack != pack) return false;
  // Ad removal is for players who still have ads and whose FullCount is above zero.
  if (pack == 0) return !user->IsRemoveAds() && user->FullCount() > 0;
  // With level 12 as the threshold, level 11 qualifies only through IsFirstFail, while level 12
  // qualifies by itself.
  if (pack == 1) return user->IsFirstFail() || GameData::currentLevelId >= kSuperPackLevel;
  return false;
}

std::string Noads_board::ShownText(bool win, int32_t pack) { return fmt::format("show,{},pack,{}", WindowName(win), PackName(pack)); }

std::string Noads_board::BuyText(bool win, int32_t pack, int32_t topLevel) {
  // For a win, kind 0 and top level 15 this gives "buy_type,settle,level,15,pack,ads".
  return fmt::format("buy_type,{},level,{},pack,{}", WindowName(win), topLevel, PackName(pack));
}

void Noads_board::SetShowType(bool win, int32_t pack) {
  isWin = win;
  // Leaves the object's active state alone, so a board that must stay hidden has to start
  // inactive.
  if (!Offered(pack)) return;
  CollectData::TrackNoAds(ShownText(win, pack));
  payId = pack == 0 ? kNoAdsPayId : kSuperPackPayId;
  // Only the ad-removal board hides itself on the matching pay event. The handle guards against
  // the board being gone by then.
  if (pack == 0 && btn_pay)
    if (UI_Manager* manager = UI_Manager::GetInstance())
      manager->RegisterRefreshEvent(
          btn_pay->gameObject(), [self = engine::Handle<Noads_board>(this)](const std::string&) {
            if (self) self->gameObject()->SetActive(false);
          },
          UI_Base_EventName::RefreshPayRemoveAd);
  gameObject()->SetActive(true);
  if (auto* element = GetComponent<UI_Base>()) element->RunEnterAction(false);
  // The pay id is copied into the handler now, whereas the top level is read at the tap and is 0
  // without a user.
  if (btn_pay)
    btn_pay->onClick().Set([win, pack, id = payId] {
      UserManager* user = UserManager::Existing();
      CollectData::TrackNoAds(BuyText(win, pack, user ? user->GetTopLevelId() : 0));
      PaymentLogic::GetInstance()->Pay(id, false);
    });
  RunDataManager* tables = RunDataManager::GetInstance();
  std::shared_ptr<RDShopData> shop = tables ? tables->GetRunDataAsset<RDShopData>() : nullptr;
  // Without a table entry for the pay id the label keeps its layout text.
  if (RDShopData::GiftData* gift = shop ? shop->GetRemoveData(payId) : nullptr; gift && tb) tb->SetText(gift->price);
}

}  // namespace qb
