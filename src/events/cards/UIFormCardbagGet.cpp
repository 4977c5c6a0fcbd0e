/*
 * Pays out one completed card group and plays its celebration on fixed timers. InitData does the
 * paying first, then builds the card copies in their start slots and schedules the rest: pops from
 * 0.1 seconds, the flight at 1.7 and the claim at 2.5. The views list links the two halves,
 * because MoveToPlaces sends the copy at index k to the end place at index k.
 */
#include "events/cards/UIFormCardbagGet.h"

#include <algorithm>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardSystem.h"
#include "screens/common/WindowExit.h"
#include "screens/reward/ItemGet.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }
}  // namespace

void UIFormCardbagGet::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCardbagGet:]{}", content); }

void UIFormCardbagGet::Deserialize(const engine::Fields& fields) {
  std::vector<std::string> paths;
  for (auto [name, places] : {std::pair{"card_start", &card_start}, std::pair{"card_end", &card_end}}) {
    // The same buffer serves both lists, so it is emptied before each read.
    paths.clear();
    if (fields.Read(name, paths))
      for (const std::string& p : paths)
        if (engine::GameObject* o = fields.ObjectAt(p)) places->emplace_back(o->transform());
  }
  std::string templatePath;
  if (fields.Read("cardRowItem", templatePath) && !templatePath.empty()) cardRowItem = engine::Prefab::Load(templatePath);
  itemget = fields.ComponentRef<ItemGet>("itemget");
  claim_action = fields.ComponentRef<UI_Base>("claim_action");
  btn_claim = fields.ComponentRef<UI_EventExtend>("btn_claim");
}

void UIFormCardbagGet::ClearUIComponents() {
  card_start.clear();
  card_end.clear();
  itemget.Reset();
  claim_action.Reset();
  btn_claim.Reset();
}

void UIFormCardbagGet::Init() {
  if (btn_claim)
    btn_claim->OnClick = [self = engine::Handle<UIFormCardbagGet>(this)](const engine::PointerEventData&) {
      if (self) WindowExit::Close(self.Get(), self->GetComponent<UI_Base>());
    };
}

void UIFormCardbagGet::InitData(int32_t cardGroupId) {
  CardSystem* cards = CardSystem::GetInstance();
  auto config = cards->Config();
  // An unknown group leaves here before anything is granted or marked.
  if (!config || cardGroupId < 0 || static_cast<size_t>(cardGroupId) >= config->_datas.size()) {
    ShowLog("no card group " + std::to_string(cardGroupId));
    return;
  }
  const CardGroupData& group = config->_datas[static_cast<size_t>(cardGroupId)];
  ItemMeta award = group._award;
  if (award._type == ItemType::Golds) CollectData::TrackCoins("card_coins", award._count);
  // Granted before anything shows: closing the window at once loses nothing.
  if (UserManager* record = UserManager::GetInstance()) record->AddItemCount(award._type, award._count, false, false, true);
  // The group is marked as paid before Save, so the mark is part of what is written.
  cards->SetGroupRewardGet(cardGroupId);
  cards->Save();
  if (itemget) itemget->SetItem(award._type, award._count, true);

  int n = static_cast<int>(group._cardList.size());
  for (int k = 1; k <= n; ++k) {
    // Shorter groups use the last slots. If kCardsPerGroup is 9, a group of 7 starts with k = 1 at
    // slot 2 and ends with k = 7 at slot 8, while the cards are read backwards from index 6 to 0.
    int slot = CardSystem::kCardsPerGroup - n + k - 1;
    if (slot < 0 || static_cast<size_t>(slot) >= card_start.size() || !card_start[static_cast<size_t>(slot)] || !cardRowItem) continue;
    engine::GameObject* copy = cardRowItem->Instantiate(card_start[static_cast<size_t>(slot)].Get());
    CardRowItem* view = copy ? copy->GetComponent<CardRowItem>() : nullptr;
    // A copy without a view is left out of views, so the next one takes its index and its end
    // place.
    if (!view) continue;
    engine::Transform* t = copy->transform();
    // The copy starts invisible at the centre of its slot and waits for its pop.
    t->SetLocalScale({0, 0, 0});
    t->SetLocalPosition({0, 0, 0});
    view->SetDataCardBag(*config, group, group._cardList[static_cast<size_t>(n - k)]);
    auto pop = engine::Tweens::NewSequence();
    // Slot 0 waits 0.1 seconds and slot 8 waits 0.9. With the 0.4 second pop the ninth card is
    // done at 1.3, before the flight at kMoveAt.
    pop->AppendInterval(static_cast<float>(slot + 1) * kPopInterval);
    pop->AppendCallback([] { PlaySound("sounds/small_swish_out"); });
    for (auto [scale, seconds] : {std::pair{1.1f, 0.2f}, std::pair{0.95f, 0.1f}, std::pair{1.0f, 0.1f}})
      pop->Append(engine::Tweens::Scale(t, scale, seconds)->SetEase(engine::Ease::InOutSine));
    pop->SetTarget(t);
    views.emplace_back(view);
  }
  engine::Handle<UIFormCardbagGet> self(this);
  engine::Tweens::DelayedCall(kMoveAt, [self] {
    if (self) self->MoveToPlaces();
  })->SetTarget(this);
  // The flight ends at 1.7 + 0.5 = 2.2 seconds, so the claim comes in over cards that are at rest.
  engine::Tweens::DelayedCall(kClaimAt, [self] {
    if (!self || !self->claim_action) return;
    self->claim_action->gameObject()->SetActive(true);
    self->claim_action->RunEnterAction(false);
  })->SetTarget(this);
}

void UIFormCardbagGet::MoveToPlaces() {
  for (size_t k = 0; k < views.size(); ++k) {
    if (!views[k] || k >= card_end.size() || !card_end[k]) continue;
    engine::Transform* t = views[k]->transform();
    engine::Transform* place = card_end[k].Get();
    // The copy remains a child of its start slot, so the target is given as a world position. The
    // turn below works with local angles instead.
    engine::Tweens::Move(t, place->position(), kMoveSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(t);
    engine::Tweens::Rotate(t, place->localEulerAngles(), kMoveSeconds, engine::RotateMode::Shortest, engine::Space::Local)->SetEase(engine::Ease::InOutSine).SetTarget(t);
  }
  PlaySound("sounds/cardset_swish");
}

}  // namespace qb
