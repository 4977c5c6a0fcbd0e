/*
 * Shows which pieces of one collection group are owned. The stage picks a group from the fill
 * order, each piece's state is asked of DrillSystem, and the icon's sprite and shadow are brought
 * in line with it. Children are looked up by name, so the board's names are part of the contract.
 */
#include "events/drill/DrillCollection.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/drill/DrillSystem.h"

namespace qb {

namespace {
// Icons stand above every shadow.
constexpr int kIconOrder = 10000;

engine::Image* ImageOf(const engine::Transform& board, const std::string& name) {
  engine::Transform* child = board.Find(name);
  return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

engine::Image* DrillCollection::Icon(int index) const { return ImageOf(*transform(), fmt::format("Image{}", index + 1)); }

engine::Image* DrillCollection::Shadow(int index) const {
  return ImageOf(*transform(), fmt::format("shadow{}", index + 1));
}

engine::Image* DrillCollection::AddShadow(int index, int siblingIndex) {
  engine::Image* icon = Icon(index);
  DrillSystem* drill = DrillSystem::GetInstance();
  // Named from 1, so index 0 makes "shadow1", the name under which Shadow finds it again.
  auto* made = engine::GameObject::Create(fmt::format("shadow{}", index + 1));
  made->AddComponent<engine::RectTransform>();
  auto* shadow = made->AddComponent<engine::Image>();
  shadow->SetSprite(drill ? drill->GetBlockSprite("collect_shadow") : nullptr);
  shadow->SetNativeSize();
  shadow->SetRaycastTarget(false);
  engine::Transform* t = made->transform();
  t->SetParent(transform(), false);
  t->SetLocalScale({1, 1, 1});
  t->SetSiblingIndex(siblingIndex);
  // Without an icon the shadow stays where it was created.
  if (icon) t->SetLocalPosition(icon->transform()->localPosition());
  return shadow;
}

void DrillCollection::InitCollectionBoard(const RDDrillData::GroupData& collections, int32_t stage) {
  DrillSystem* drill = DrillSystem::GetInstance();
  const auto& order = DrillSystem::GetCollectGroupOrder();
  // A stage outside the fill order leaves the board as it was.
  if (!drill || stage < 0 || static_cast<size_t>(stage) >= order.size()) return;
  int32_t group = order[static_cast<size_t>(stage)];
  for (int i = 0; i < kPieces; ++i) {
    engine::Image* icon = Icon(i);
    if (!icon) continue;
    // A piece's id is its group times ten plus its index: piece 2 of group 3 is 32.
    bool collected = drill->IsCollectedById(group * 10 + i);
    icon->transform()->SetSiblingIndex(kIconOrder);
    // A group with fewer than five pieces leaves the remaining sprites alone, though their shadows
    // are still updated.
    if (static_cast<size_t>(i) < collections.collectionDatas.size()) {
      const auto& piece = collections.collectionDatas[static_cast<size_t>(i)];
      icon->SetSprite((collected ? piece.collectionAni : piece.notCollectedAni).Get());
    }
    engine::Image* shadow = Shadow(i);
    // A shadow is added only when none exists, so repeated calls do not pile them up; index 0 puts
    // it behind the icons.
    if (collected && !shadow) {
      AddShadow(i, 0);
    } else if (!collected && shadow) {
      engine::Destroy(shadow->gameObject());
    }
  }
}

}  // namespace qb
