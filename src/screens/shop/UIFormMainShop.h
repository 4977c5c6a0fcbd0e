#pragma once
#include "engine/core/Object.h"
#include "screens/mainmenu/MainMenuItemCellView.h"
#include "screens/shop/ShopList.h"

namespace engine {
class Text;
}

namespace qb {

// Page 0 of the main-menu pager: the shop's packs, built on the first visit with rows shown at
// once; the More row expands it with rows sliding in. Buying the ad-removal pack rebuilds the
// list without it.
class UIFormMainShop : public MainMenuItemCellView {
 public:
  void Init(int curIndx, MainScrollerController* pager) override;
  void EnterForm() override;

  ShopList list;
  engine::Handle<engine::Text> playerCoin;

 protected:
  // Fields: the list's (ShopList::Deserialize) and "playerCoin" (path).
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
