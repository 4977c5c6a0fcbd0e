/*
 * Fills and animates one reward widget. The SetItem overloads share the same three steps, SetIcon,
 * ShowCount and ShowLight, and differ in what they switch on, so a reused widget keeps no count or
 * glow from an earlier item. A missing icon, count or light component is skipped and the others
 * still work.
 */
#include "screens/reward/ItemGet.h"

#include <string>
#include <utility>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/tables/RDItemData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

std::shared_ptr<engine::Sprite> ItemGet::IconOf(ItemType type) {
  RunDataManager* tables = RunDataManager::GetInstance();
  std::shared_ptr<RDItemData> table = tables ? tables->GetRunDataAsset<RDItemData>() : nullptr;
  if (!table) return nullptr;
  auto row = table->itemDatas.find(type);
  return row == table->itemDatas.end() ? nullptr : row->second.itemIcon.Get();
}

void ItemGet::Deserialize(const engine::Fields& fields) {
  item = fields.ComponentRef<engine::Image>("item");
  rewardNum = fields.ComponentRef<engine::Text>("rewardNum");
  light = fields.ComponentRef<engine::SkeletonGraphic>("light");
}

void ItemGet::SetItem(ItemType type, int num, bool isShowLight) {
  SetIcon(IconOf(type));
  if (rewardNum) rewardNum->SetText(std::to_string(num));
  ShowCount(true);
  ShowLight(isShowLight);
}

void ItemGet::SetItem(ItemType type) {
  SetIcon(IconOf(type));
  ShowCount(false);
  ShowLight(false);
}

void ItemGet::SetItem(std::shared_ptr<engine::Sprite> sprite) {
  SetIcon(std::move(sprite));
  ShowCount(false);
  ShowLight(true);
}

void ItemGet::RunEnterAction() {
  if (!item) return;
  engine::Transform* icon = item->transform();
  // The scale read here is the one the icon returns to, so call this only while the icon stands at
  // full size. With a height of 1 it goes 1, 0.6, 1 in two tweens of 0.2 s.
  engine::Vec3 scale = icon->localScale();
  auto squash = engine::Tweens::NewSequence();
  squash->Append(engine::Tweens::Scale(icon, {scale.x, 0.6f * scale.y, scale.z}, kSquashSeconds)->SetEase(engine::Ease::InOutSine))
      .Append(engine::Tweens::Scale(icon, scale, kSquashSeconds)->SetEase(engine::Ease::InOutSine));
  squash->SetTarget(icon->gameObject());
}

std::shared_ptr<engine::Sprite> ItemGet::GetItemSprite() const { return item ? item->sprite() : nullptr; }

// A null sprite is passed on as well, so an item without a table row does not keep the previous
// item's icon.
void ItemGet::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
  if (item) item->SetSprite(std::move(sprite));
}

void ItemGet::ShowCount(bool shown) {
  if (rewardNum) rewardNum->gameObject()->SetActive(shown);
}

void ItemGet::ShowLight(bool shown) {
  if (!light) return;
  light->gameObject()->SetActive(shown);
  if (!shown) return;
  // The alpha starts from 0 on each showing; without this a light that is already opaque would
  // have nothing to fade.
  engine::Color color = light->color();
  color.a = 0;
  light->SetColor(color);
  engine::Tweens::Fade(light.Get(), 1, kLightFadeSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(light.Get());
}

}  // namespace qb
