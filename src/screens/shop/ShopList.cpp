/*
 * Turns the shop table into a flat list of rows for a recycling scroller and runs the coin counter
 * beside it. Bind comes before InitShopItem, which fills shopDatas from the table and reloads; the
 * scroller then asks back for count, sizes and cells by index. A click returns through BtnClick,
 * which either rebuilds the list expanded or starts a payment. The entries are raw pointers into
 * the table or to moreEntry, so rdShopData must stay held while they are in use.
 */
#include "screens/shop/ShopList.h"

#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "screens/common/CoinCountUp.h"
#include "screens/shop/More.h"
#include "screens/shop/ShopItemCellView.h"
#include "services/pay/PaymentLogic.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
// An absent or empty path gives null silently, a path that fails to load gives null with an error.
// GetCellViewSize and GetCellView both accept a null template.
std::shared_ptr<engine::Prefab> LoadTemplate(const engine::Fields& fields, const char* name) {
  std::string path;
  if (!fields.Read(name, path) || path.empty()) return nullptr;
  auto cell = engine::Prefab::Load(path);
  if (!cell) engine::Log::Error("ShopList: no row template at \"{}\"", path);
  return cell;
}

int PlayerCoins() {
  const UserManager* record = UserManager::GetInstance();
  return record ? record->GetItemCount(ItemType::Golds) : 0;
}
}  // namespace

void ShopList::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* list = fields.ObjectRef("scrollview")) scrollview = list->GetComponent<engine::RecyclingScroller>();
  giftCellViewTemplate = LoadTemplate(fields, "giftCellViewTemplate");
  removeCellViewTemplate = LoadTemplate(fields, "removeCellViewTemplate");
  coinCellViewTemplate = LoadTemplate(fields, "coinCellViewTemplate");
  moreCellViewTemplate = LoadTemplate(fields, "moreCellViewTemplate");
  fields.Read("delayTime", delayTime);
}

void ShopList::Bind(std::shared_ptr<RDShopData> shop) {
  rdShopData = std::move(shop);
  if (scrollview) scrollview->SetDelegate(this);
}

void ShopList::InitCoin(engine::Text* counter, engine::GameObject* owner) {
  coinCounter = engine::Handle<engine::Text>(counter);
  oldCoins = PlayerCoins();
  if (counter) counter->SetText(std::to_string(oldCoins));
  UI_Manager* manager = UI_Manager::Existing();
  if (manager && owner)
    manager->RegisterRefreshEvent(owner, [this](const std::string&) { RefreshGolds(); }, UI_Base_EventName::RefreshGolds);
}

void ShopList::RefreshGolds() {
  int coins = PlayerCoins();
  engine::Handle<engine::Text> counter = coinCounter;
  // The callback holds copies of the handle and the amount, not this, and tests the handle before
  // it writes the exact final number.
  CoinCountUp::Run(counter.Get(), oldCoins, coins, [counter, coins] {
    if (counter) counter->SetText(std::to_string(coins));
  });
  // Moves on at once, without waiting for the count-up: after 100 to 150, the next refresh starts
  // from 150.
  oldCoins = coins;
}

void ShopList::InitShopItem(bool showAll) {
  isShowAll = showAll;
  // Cleared even without a table, so the reload then shows no rows instead of stale pointers.
  shopDatas.clear();
  if (rdShopData) {
    for (RDShopData::GiftData* gift : rdShopData->GetGiftDatas()) shopDatas.push_back(gift);
    auto& coins = rdShopData->coinDatas;
    if (showAll) {
      for (RDShopData::CoinData& pack : coins) shopDatas.push_back(&pack);
    } else {
      if (!coins.empty()) shopDatas.push_back(&coins.front());
      shopDatas.push_back(&moreEntry);
    }
  }
  if (scrollview) scrollview->ReloadData();
}

void ShopList::BtnClick(int payId) {
  if (payId == More::kMoreId) {
    // Set before the rebuild, because GetCellView reads it for the cells of the expanded list.
    isRunAction = true;
    InitShopItem(true);
    return;
  }
  PaymentLogic::GetInstance()->Pay(payId, true);
}

const std::shared_ptr<engine::Prefab>& ShopList::TemplateOf(const RDShopData::ShopData& entry) const {
  // The entry's dynamic type picks the template; a plain ShopData, such as moreEntry, matches
  // neither cast and falls through to the More row.
  if (auto* gift = dynamic_cast<const RDShopData::GiftData*>(&entry))
    return gift->isRemoveAds ? removeCellViewTemplate : giftCellViewTemplate;
  if (dynamic_cast<const RDShopData::CoinData*>(&entry)) return coinCellViewTemplate;
  return moreCellViewTemplate;
}

int ShopList::GetNumberOfCells(engine::RecyclingScroller&) { return static_cast<int>(shopDatas.size()); }

float ShopList::GetCellViewSize(engine::RecyclingScroller&, int dataIndex) {
  const auto& cell = TemplateOf(*shopDatas[dataIndex]);
  return cell ? engine::RecyclingScroller::TemplateSize(*cell, engine::RecyclingScroller::Direction::Vertical) : 0;
}

engine::RecyclingCellView* ShopList::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  const auto& cellTemplate = TemplateOf(*shopDatas[dataIndex]);
  if (!cellTemplate) return nullptr;
  engine::RecyclingCellView* cell = scroller.GetCellView(cellTemplate);
  auto* row = dynamic_cast<ShopItemCellView*>(cell);
  if (!row) {
    engine::Log::Error("ShopList: the template of row {} makes no shop row", dataIndex);
    return cell;
  }
  RDShopData::ShopData& entry = *shopDatas[dataIndex];
  // Set again for each cell requested, and before SetData, so the entry already carries its click
  // handler when the row receives it.
  entry.onClickCallBack = [this](int32_t payId) { BtnClick(payId); };
  // The delay grows with the index: at 0.15, row 0 starts at once and row 3 after 0.45.
  if (isRunAction)
    row->RunEnterAction(delayTime * static_cast<float>(dataIndex));
  else
    row->NotRunEnterAction();
  row->SetData(entry);
  return row;
}

}  // namespace qb
