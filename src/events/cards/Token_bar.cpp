/*
 * Shows how far one group is collected. SetBar reads the owned count from CardSystem and the award
 * from the group passed in, so both arguments must name the same group. It has to be called again
 * after the collection changes.
 */
#include "events/cards/Token_bar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardSystem.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/reward/ItemGet.h"

namespace qb {

void Token_bar::Deserialize(const engine::Fields& fields) {
  SrcType = fields.ComponentRef<engine::Slider>("SrcType");
  card_num = fields.ComponentRef<engine::Text>("card_num");
  card_complete = fields.ComponentRef<engine::Text>("card_complete");
  reward_num = fields.ComponentRef<engine::Text>("reward_num");
  icon_reward = fields.ComponentRef<engine::Image>("icon_reward");
}

void Token_bar::SetBar(int32_t cardGroupId, const CardGroupData& group) {
  int owned = CardSystem::GetInstance()->GetGroupCardCntByID(cardGroupId);
  bool whole = owned >= CardSystem::kCardsPerGroup;
  if (card_num) card_num->SetText(std::to_string(owned) + "/9");
  SetActive(card_num.Get(), !whole);
  SetActive(card_complete.Get(), whole);
  // The cast keeps the division from truncating: 6 owned gives 6 / 9, about 0.67, instead of 0.
  if (SrcType) SrcType->SetValue(static_cast<float>(owned) / CardSystem::kCardsPerGroup);
  // Without an icon for the award type the image keeps its sprite.
  if (icon_reward)
    if (auto icon = ItemGet::IconOf(group._award._type)) icon_reward->SetSprite(icon);
  if (reward_num) reward_num->SetText(std::to_string(group._award._count));
}

}  // namespace qb
