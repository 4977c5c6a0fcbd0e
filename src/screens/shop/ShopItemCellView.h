#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "services/tables/RDShopData.h"

namespace engine {
class CanvasGroup;
}

namespace qb {

class UI_Base;

// A row of a shop list. Its content, shopItem, carries the entry tween and a canvas group: a row
// either slides in after a delay or shows at once.
class ShopItemCellView : public engine::RecyclingCellView {
 public:
  virtual void SetData(RDShopData::ShopData& data) = 0;
  // After the delay the content plays its entry tween.
  void RunEnterAction(float delay);
  // The content shows at once, fully opaque.
  void NotRunEnterAction();

  engine::Handle<UI_Base> shopItem;

 protected:
  // Fields: "shopItem" (path of the content); the cells read their own labels after it.
  void Deserialize(const engine::Fields& fields) override;
  // A click that calls the entry's callback, as the list set it before SetData, with that id.
  // The row keeps its own copy: a shared table entry may be listed again by another screen.
  static std::function<void()> ClickOf(const RDShopData::ShopData& data, int32_t payId);
};

}  // namespace qb
