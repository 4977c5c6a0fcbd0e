/*
 * Draws the tile of one card group, locked or open, and leads from it to the group's award and
 * album. SetData resets the tile, picks the state by comparing the player's top level with the
 * group's unlock level, and stores cardGroupId and isUnlock. RefreshItem works from those two, so
 * it can bring progress and marks up to date later without rebuilding the tile. Tiles are reused,
 * so whatever one state switches on or attaches has to be undone for the next.
 */
#include "events/cards/CardSetRowItem.h"

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCard.h"
#include "events/cards/UIFormCardbagGet.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/reward/ItemGet.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
// Without a player record the player counts as being on level 1.
int TopLevel() {
  UserManager* record = UserManager::GetInstance();
  return record ? record->GetTopLevelId() : 1;
}
}  // namespace

void CardSetRowItem::Deserialize(const engine::Fields& fields) {
  cb_bg = fields.ComponentRef<engine::Image>("cb_bg");
  cb_img = fields.ComponentRef<engine::Image>("cb_img");
  cb_title = fields.ComponentRef<engine::Image>("cb_title");
  cb_reward_img = fields.ComponentRef<engine::Image>("cb_reward_img");
  cb_title_text = fields.ComponentRef<engine::Text>("cb_title_text");
  txt_num = fields.ComponentRef<engine::Text>("txt_num");
  reward_num = fields.ComponentRef<engine::Text>("reward_num");
  open_level_left = fields.ComponentRef<engine::Text>("open_level_left");
  slider = fields.ComponentRef<engine::Slider>("slider");
  completed = fields.ObjectRef("completed");
  newdot = fields.ObjectRef("newdot");
  open = fields.ComponentRef<engine::Button>("open");
  btn_cardbag_open = fields.ComponentRef<engine::Button>("btn_cardbag_open");
}

// The click handlers go too: a tile reused for a locked group must not keep opening the earlier
// group.
void CardSetRowItem::RestSceneObject() {
  SetActive(newdot, false);
  SetActive(completed, false);
  SetActive(slider.Get(), false);
  SetActive(open.Get(), false);
  SetActive(open_level_left.Get(), false);
  if (open) open->onClick().Clear();
  if (btn_cardbag_open) btn_cardbag_open->onClick().Clear();
}

void CardSetRowItem::SetImageRef(engine::Image* image, const engine::AssetReference& ref) {
  CardRowItem::LoadImageRef(*this, image, ref);
}

void CardSetRowItem::SetData(int32_t g, bool isRunEnterAction) {
  CardSystem* cards = CardSystem::GetInstance();
  auto config = cards->Config();
  // Rows ask for full sets of tiles: with 10 groups, a row of three starting at 9 also asks for 10
  // and 11, which are hidden here.
  if (!config || g < 0 || static_cast<size_t>(g) >= config->_datas.size()) {
    gameObject()->SetActive(false);
    return;
  }
  // An earlier use may have hidden this tile as one past the end.
  gameObject()->SetActive(true);
  RestSceneObject();
  PopIn(g, isRunEnterAction);
  // Must be set before ShowOpen, which refreshes and attaches its clicks by this id.
  cardGroupId = g;
  const CardGroupData& group = config->_datas[static_cast<size_t>(g)];
  int top = TopLevel();
  // Reaching the level is enough: with unlock level 20, a top level of 19 is locked and 20 is
  // open.
  isUnlock = top >= group._unlockLevelId;
  // A locked group shows only how far it is; no award and no album yet.
  SetActive(cb_reward_img.Get(), isUnlock);
  SetActive(reward_num.Get(), isUnlock);
  SetActive(btn_cardbag_open.Get(), isUnlock);
  if (isUnlock) {
    ShowOpen(group);
  } else {
    ShowLocked(*config, group, top);
  }
  if (cb_title_text) cb_title_text->SetText(group._name);
}

// Ends a pop still running from an earlier use first, as it would go on changing the scale set
// here.
void CardSetRowItem::PopIn(int32_t g, bool animate) {
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  if (!animate) {
    t->SetLocalScale({1, 1, 1});
    return;
  }
  t->SetLocalScale({0, 0, 0});
  auto pop = engine::Tweens::NewSequence();
  // Tiles pop one after another: group 4 waits 0.4 s, then takes 0.2 + 0.1 + 0.1 s and rests at
  // full size after 0.8 s.
  pop->AppendInterval(static_cast<float>(g) * 0.1f);
  for (auto [scale, seconds] : {std::pair{1.1f, 0.2f}, std::pair{0.95f, 0.1f}, std::pair{1.0f, 0.1f}})
    pop->Append(engine::Tweens::Scale(t, scale, seconds)->SetEase(engine::Ease::InOutSine));
  // The transform is the target, which is how the Kill above finds this sequence on the next use.
  pop->SetTarget(t);
}

// Despite their names, the config's "Unlocked" references are the art that locked tiles get here.
void CardSetRowItem::ShowLocked(const CardGroupConfig& config, const CardGroupData& group, int top) {
  SetImageRef(cb_bg.Get(), config._cardGroupUnlockedBgRef);
  SetImageRef(cb_img.Get(), config._cardGroupUnlockedIconRef);
  SetImageRef(cb_title.Get(), config._cardGroupUnlockedTitleBgRef);
  if (!open_level_left) return;
  // Keeps the text with its "{0}" from the first use. SetText overwrites the label, so a later use
  // would find no place left for the number.
  if (oldOpentext.empty()) oldOpentext = open_level_left->text();
  std::string left = oldOpentext;
  // Unlock level 20 and top level 17 give 3. The tile is locked, so the number is at least 1.
  if (size_t at = left.find("{0}"); at != std::string::npos) left.replace(at, 3, std::to_string(group._unlockLevelId - top));
  open_level_left->SetText(left);
  SetActive(open_level_left.Get(), true);
}

void CardSetRowItem::ShowOpen(const CardGroupData& group) {
  SetImageRef(cb_bg.Get(), group._iconBgRef);
  SetImageRef(cb_img.Get(), group._iconRef);
  SetImageRef(cb_title.Get(), group._cardGroupTitleBgRef);
  // Takes effect only because SetData has already set isUnlock.
  RefreshItem();
  if (cb_reward_img)
    if (auto icon = ItemGet::IconOf(group._award._type)) cb_reward_img->SetSprite(icon);
  if (reward_num) reward_num->SetText(std::to_string(group._award._count));
  ListenForClaim(cardGroupId);
  ListenForAlbum(cardGroupId);
}

// A click opens the award window for the group and marks the tile completed at once, without
// waiting for RefreshItem to read it from the model.
void CardSetRowItem::ListenForClaim(int32_t g) {
  if (!open) return;
  engine::Handle<CardSetRowItem> self(this);
  open->onClick().Set([self, g] {
    if (!self) return;
    if (auto* window = UI_ManagerEx::PopUpForm<UIFormCardbagGet>(UI_Manager::GetInstance())) window->InitData(g);
    SetActive(self->completed, true);
    SetActive(self->open.Get(), false);
  });
}

void CardSetRowItem::ListenForAlbum(int32_t g) {
  if (!btn_cardbag_open) return;
  engine::Handle<CardSetRowItem> self(this);
  // The handler keeps its own copy of the group id, and Set is called anew whenever the tile is
  // given an open group.
  btn_cardbag_open->onClick().Set([self, g] {
    if (!self) return;
    // Opening the album takes the new mark off the tile right away; the next RefreshItem sets it
    // by the model again.
    SetActive(self->newdot, false);
    if (auto* album = UI_ManagerEx::PopUpForm<UIFormCard>(UI_Manager::GetInstance())) album->SetIndex(g);
  });
}

// A locked tile is left as ShowLocked made it, with no progress, award button or marks.
void CardSetRowItem::RefreshItem() {
  if (!isUnlock) return;
  CardSystem* cards = CardSystem::GetInstance();
  int owned = cards->GetGroupCardCntByID(cardGroupId);
  bool taken = cards->HasGetReward(cardGroupId);
  SetActive(completed, taken);
  // One of three is shown: the slider below nine cards, the award button at nine, or the completed
  // mark once the award is taken.
  SetActive(slider.Get(), owned < CardSystem::kCardsPerGroup && !taken);
  // The cast comes before the division: 4 of 9 gives about 0.44, where whole numbers would give 0.
  if (slider) slider->SetValue(static_cast<float>(owned) / CardSystem::kCardsPerGroup);
  // The 9 is written out here, so it has to change together with kCardsPerGroup.
  if (txt_num) txt_num->SetText(std::to_string(owned) + "/9");
  SetActive(open.Get(), owned == CardSystem::kCardsPerGroup && !taken);
  SetActive(newdot, cards->IsNewCards(cardGroupId));
}

}  // namespace qb
