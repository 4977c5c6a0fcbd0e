#include "screens/shop/ShopItemCellView.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace qb {

void ShopItemCellView::Deserialize(const engine::Fields& fields) { shopItem = fields.ComponentRef<UI_Base>("shopItem"); }

void ShopItemCellView::RunEnterAction(float delay) {
  if (!shopItem) return;
  UI_Base* item = shopItem.Get();
  engine::Tweens::Kill(item);
  // Hidden until its turn, so a late row does not flash in place before it slides in.
  if (auto* group = item->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
  engine::Handle<UI_Base> content = shopItem;
  engine::Tweens::DelayedCall(delay, [content] {
    if (!content) return;
    // The entry tween plays from its own start values to the shown ones.
    if (auto* shown = content->gameObject()->GetComponent<engine::CanvasGroup>()) shown->SetAlpha(1);
    content->RunEnterAction(false);
  })->SetTarget(item);
}

void ShopItemCellView::NotRunEnterAction() {
  if (!shopItem) return;
  engine::Tweens::Kill(shopItem.Get());
  if (auto* group = shopItem->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

std::function<void()> ShopItemCellView::ClickOf(const RDShopData::ShopData& data, int32_t payId) {
  return [callback = data.onClickCallBack, payId] {
    if (callback) callback(payId);
  };
}

}  // namespace qb
