#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "services/tables/RDShopData.h"

namespace engine {
class Fields;
class GameObject;
class Prefab;
class Text;
}  // namespace engine

namespace qb {

class ShopItemCellView;

// What the shop page and the shop window share: the list of packs with its four row templates,
// its build (collapsed: the gift packs, the first coin pack and the More row; expanded: the gift
// packs and every coin pack), its rows' entry animation, the clicks (More expands, a pack is
// bought from the shop) and the coin counter that follows the player's coins.
class ShopList : public engine::IRecyclingScrollerDelegate {
 public:
  static constexpr float kDefaultDelayTime = 0.15f;

  // Fields: "scrollview" (path of the list), "giftCellViewTemplate", "removeCellViewTemplate",
  // "coinCellViewTemplate", "moreCellViewTemplate" (template paths), "delayTime".
  void Deserialize(const engine::Fields& fields);
  void ClearUIComponents() { scrollview.Reset(); }
  // Takes the shop table and becomes the list's delegate.
  void Bind(std::shared_ptr<RDShopData> shop);

  // Shows the player's coins on the counter and makes it follow RefreshGolds on owner.
  void InitCoin(engine::Text* counter, engine::GameObject* owner);
  // Rebuilds the entries for that mode and reloads the list.
  void InitShopItem(bool isShowAll);
  // -1 expands the list (its rows then slide in); any other id buys that pack from the shop.
  void BtnClick(int payId);

  int GetNumberOfCells(engine::RecyclingScroller& scroller) override;
  float GetCellViewSize(engine::RecyclingScroller& scroller, int dataIndex) override;
  engine::RecyclingCellView* GetCellView(engine::RecyclingScroller& scroller, int dataIndex) override;

  const std::vector<RDShopData::ShopData*>& Entries() const { return shopDatas; }
  bool IsShowAll() const { return isShowAll; }

  engine::Handle<engine::RecyclingScroller> scrollview;
  std::shared_ptr<engine::Prefab> giftCellViewTemplate, removeCellViewTemplate, coinCellViewTemplate, moreCellViewTemplate;
  float delayTime = kDefaultDelayTime;
  // Rows slide in one after another; otherwise they show at once.
  bool isRunAction = false;

 private:
  const std::shared_ptr<engine::Prefab>& TemplateOf(const RDShopData::ShopData& entry) const;
  void RefreshGolds();

  std::shared_ptr<RDShopData> rdShopData;
  std::vector<RDShopData::ShopData*> shopDatas;
  // The entry that stands for the More row.
  RDShopData::ShopData moreEntry;
  bool isShowAll = false;
  engine::Handle<engine::Text> coinCounter;
  int oldCoins = 0;
};

}  // namespace qb
