/*
 * Runs the card page: one first entry that picks locked, unlock show or plain open, then repeated
 * entries that only animate new fragments. The pending gain travels from CardSystem through
 * SetFragment, which draws the bar without it, to RefreshFragment, which fills the bar up to the
 * real count and clears the gain in both places. SetFragment therefore has to run before
 * RefreshFragment, or there is nothing to animate. Delayed steps and window callbacks hold a
 * handle to the page and test it, since the page may be gone by the time they run.
 */
#include "events/cards/UIFormCardSet.h"

#include <cmath>
#include <memory>
#include <string>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardSetScrollViewController.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/shell/Timer.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
constexpr const char* kTutorial = "teach_lv40";

CardSystem& Cards() { return *CardSystem::GetInstance(); }

// Level 1 stands in when there is no user record.
int TopLevel() {
  UserManager* record = UserManager::GetInstance();
  return record ? record->GetTopLevelId() : 1;
}

std::string FragmentText(int32_t shown) { return std::to_string(shown) + "/" + std::to_string(CardSystem::kFragmentsPerGoldCard); }

}  // namespace

void UIFormCardSet::Deserialize(const engine::Fields& fields) {
  // A name with no object behind it yields null here, so Ensure is only called on a real object.
  auto rect = [&](const char* name) -> engine::RectTransform* {
    engine::GameObject* object = fields.ObjectRef(name);
    return object ? engine::RectTransform::Ensure(object) : nullptr;
  };
  scrollview = fields.ComponentRef<CardSetScrollViewController>("scrollview");
  token_bar = fields.ComponentRef<engine::Slider>("token_bar");
  token_num = fields.ComponentRef<engine::Text>("token_num");
  tb_set_num = fields.ComponentRef<engine::Text>("tb_set_num");
  tb_card_num = fields.ComponentRef<engine::Text>("tb_card_num");
  comingsoon = fields.ComponentRef<engine::Text>("comingsoon");
  icon_specialcard = fields.ObjectRef("icon_specialcard");
  card_lock_bg = fields.ObjectRef("card_lock_bg");
  teach_lv40 = fields.ObjectRef("teach_lv40");
  ad_freecard_cd = fields.ObjectRef("ad_freecard_cd");
  btn_icon_specialcard = fields.ComponentRef<engine::Button>("btn_icon_specialcard");
  ad_free_card = fields.ComponentRef<engine::Button>("ad_free_card");
  card_lock_img = rect("card_lock_img");
  collect_board = rect("collect_board");
  up_board_empty = rect("up_board_empty");
  help = rect("help");
  underboard = rect("underboard");
  card_set_board = rect("card_set_board");
  card_board = rect("card_board");
  time_txt = fields.ComponentRef<Timer>("time_txt");
}

void UIFormCardSet::Init(int, MainScrollerController* pager) {
  gameObject()->SetName("UIFormCardSet");
  mainScrollerController = pager;
}

// True means unlocked: the lock background gets the opposite state of the three content parts.
void UIFormCardSet::SetLock(bool isOpen) {
  SetActive(card_lock_bg, !isOpen);
  SetActive(help.Get(), isOpen);
  SetActive(collect_board.Get(), isOpen);
  SetActive(up_board_empty.Get(), isOpen);
}

// The three steps take 0.2 + 0.1 + 0.1 = 0.4 seconds, the same as the gap PlayUnlock leaves
// between parts, so one pop ends as the next begins. A null part is accepted and simply does
// nothing.
void UIFormCardSet::LockAction(engine::Transform* t) {
  if (!t) return;
  auto pop = engine::Tweens::NewSequence();
  for (auto [scale, seconds] : {std::pair{1.1f, 0.2f}, std::pair{0.95f, 0.1f}, std::pair{1.0f, 0.1f}})
    pop->Append(engine::Tweens::Scale(t, scale, seconds)->SetEase(engine::Ease::InOutSine));
  pop->SetTarget(t);
}

void UIFormCardSet::EnterForm() {
  isFirstEnter = true;
  // The flag is false until the first entry has run, so the block below happens once per page
  // object, and with it the event registration in EnterOpen.
  if (!isFirstEnterForm) {
    CollectData::TrackCardCollection("show,1");
    isFirstEnterForm = true;
    int top = TopLevel();
    if (!CardSystem::IsCardOpen(top)) {
      SetLock(false);
    } else {
      // PlayUnlock only queues its steps, so EnterOpen below still fills the totals before the
      // parts become visible.
      if (Cards().IsTeach(top)) {
        PlayUnlock();
      } else {
        SetFreeCard();
        SetLock(true);
        if (scrollview) scrollview->EnterForm(false);
      }
      EnterOpen();
    }
  }
  // On a locked first entry SetFragment has not run, the gain is still 0 and this returns at once.
  RefreshFragment();
}

// On a card refresh InitTitle picks up a new pending gain and draws the bar without it. The fill
// itself waits for the next RefreshFragment, from an entry or a closing card window.
void UIFormCardSet::EnterOpen() {
  InitTitle();
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) {
      if (scrollview) scrollview->RefreshActiveCellViews();
      InitTitle();
    }, UI_Base_EventName::RefreshCard);
}

void UIFormCardSet::PlayUnlock() {
  if (UI_Manager* manager = UI_Manager::Existing()) manager->AddWindowByLayerName("Common", gameObject());
  // The mark is saved before the show starts, so leaving halfway does not lose it.
  Cards().SetTeach();
  Cards().Save();
  SetLock(false);
  // Paging stays off until the last callback. The waits add up to 0.4 + 0.5 + 6 x 0.4 + 0.8 = 4.1
  // seconds.
  if (mainScrollerController) mainScrollerController->SetTouchEnable(false);
  SetActive(teach_lv40, true);
  auto* page = GetComponent<engine::RectTransform>();
  float width = page ? page->rect().width : 720, height = page ? page->rect().height : 1280;
  // The array order is the order of the pops. A missing part stays null and still uses its 0.4
  // second turn.
  engine::Transform* parts[] = {collect_board ? collect_board->transform() : nullptr, help ? help->transform() : nullptr,
                                underboard ? underboard->transform() : nullptr, card_set_board ? card_set_board->transform() : nullptr,
                                card_board ? card_board->transform() : nullptr, ad_free_card ? ad_free_card->transform() : nullptr};
  engine::Handle<UIFormCardSet> self(this);
  auto unlock = engine::Tweens::NewSequence();
  unlock->AppendInterval(0.4f);
  unlock->AppendCallback([self, width, height, parts] {
    if (!self) return;
    if (self->comingsoon) {
      auto* words = self->comingsoon->rectTransform();
      engine::Tweens::MoveAnchored(words, engine::Axis::X, width, 0.3f)->SetEase(engine::Ease::InOutSine);
      engine::Tweens::Fade(self->comingsoon.Get(), 0, 0.2f);
    }
    if (self->card_lock_img)
      engine::Tweens::MoveAnchored(self->card_lock_img.Get(), engine::Axis::Y, -height, 0.5f)->SetEase(engine::Ease::InOutSine);
    // The parts shrink to nothing while still behind the lock, so activating them later shows
    // nothing until each one pops.
    for (engine::Transform* t : parts)
      if (t) t->SetLocalScale({0, 0, 0});
  });
  // Matches the 0.5 seconds the lock image needs to slide away.
  unlock->AppendInterval(0.5f);
  unlock->AppendCallback([self] {
    if (!self) return;
    SetActive(self->collect_board.Get(), true);
    SetActive(self->up_board_empty.Get(), true);
    SetActive(self->help.Get(), true);
  });
  // The parts pop one after another, then the free card and the group list come in.
  for (size_t i = 0; i < std::size(parts); ++i)
    unlock->AppendCallback([t = parts[i]] { LockAction(t); }).AppendInterval(0.4f);
  unlock->AppendCallback([self] {
    if (!self) return;
    self->SetFreeCard();
    if (self->scrollview) self->scrollview->EnterForm(true);
  });
  unlock->AppendInterval(0.8f);
  unlock->AppendCallback([self] {
    if (!self) return;
    // Paging comes back before the tutorial is asked for, so it does not depend on a tutor manager
    // being there.
    if (self->mainScrollerController) self->mainScrollerController->SetTouchEnable(true);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance())
      tutor->RunTutorWithName(kTutorial, [self] {
        if (self) SetActive(self->teach_lv40, false);
      });
  });
  unlock->SetTarget(this);
}

// Without a config both group numbers are 0. The card total is the group count times
// kCardsPerGroup, not a count of the cards listed in each group. SetFragment comes last, so every
// title refresh also redraws the bar.
void UIFormCardSet::InitTitle() {
  auto config = Cards().Config();
  int groups = config ? static_cast<int>(config->_datas.size()) : 0;
  int done = config ? Cards().GetCollectedCardGroupCnt(config->_datas) : 0;
  if (tb_set_num) tb_set_num->SetText(std::to_string(done) + "/" + std::to_string(groups));
  if (tb_card_num)
    tb_card_num->SetText(std::to_string(Cards().GetCollectedCardCnt()) + "/" + std::to_string(groups * CardSystem::kCardsPerGroup));
  SetFragment();
}

MarrowGraphic_Extend* UIFormCardSet::SpecialCardGraphic() const {
  return btn_icon_specialcard ? btn_icon_specialcard->GetComponent<MarrowGraphic_Extend>() : nullptr;
}

// The plain icon and the gold-card button are never up together: a count equal to the price
// already shows the button.
void UIFormCardSet::ShowFragments(int32_t shown) {
  bool enough = shown >= CardSystem::kFragmentsPerGoldCard;
  SetActive(icon_specialcard, !enough);
  SetActive(btn_icon_specialcard.Get(), enough);
}

// Draws the count as it was before the pending gain. With 30 fragments, 5 of them new, it shows 25
// and leaves 5 in addFragmentCnt for RefreshFragment to add on screen.
void UIFormCardSet::SetFragment() {
  addFragmentCnt = Cards().AddFragmentCnt;
  int32_t shown = Cards().GetFragmentCount() - addFragmentCnt;
  if (token_bar) token_bar->SetValue(static_cast<float>(shown) / CardSystem::kFragmentsPerGoldCard);
  if (token_num) token_num->SetText(FragmentText(shown));
  ShowFragments(shown);
  if (shown >= CardSystem::kFragmentsPerGoldCard)
    if (MarrowGraphic_Extend* graphic = SpecialCardGraphic()) graphic->SetAnimation(0, "stand", true);
  if (btn_icon_specialcard) btn_icon_specialcard->onClick().Set([this] { BuyGoldCard(); });
}

// Relies on ShowFragments offering the button only at a full count, as the count is not tested
// again here. If no card can be drawn nothing is spent and no window opens.
void UIFormCardSet::BuyGoldCard() {
  // The fragments go only when a card comes back.
  std::optional<NewCardData> card = Cards().GetRangeCardId(CardType::eGold);
  if (!card) return;
  Cards().AddFragmentCount(-CardSystem::kFragmentsPerGoldCard);
  UIFormCardGet::Open(card, CardSourceType::eCardFragment, [self = engine::Handle<UIFormCardSet>(this)] {
    if (self) self->RefreshFragment();
  });
}

void UIFormCardSet::RefreshFragment() {
  if (addFragmentCnt == 0) return;
  int32_t count = Cards().GetFragmentCount();
  int32_t start = count - addFragmentCnt;
  // Both copies are cleared before the tween starts, so a second call during the fill returns
  // early and a later SetFragment shows the full count.
  addFragmentCnt = 0;
  Cards().AddFragmentCnt = 0;
  engine::Handle<UIFormCardSet> self(this);
  // The tween reads and writes its current value through this shared float, which has to outlive
  // the function.
  auto shown = std::make_shared<float>(static_cast<float>(start));
  auto fill = engine::Tweens::To([shown] { return *shown; },
                                 [self, shown](float v) {
                                   *shown = v;
                                   if (!self) return;
                                   if (self->token_bar) self->token_bar->SetValue(v / CardSystem::kFragmentsPerGoldCard);
                                   // Rounds to the nearest whole fragment, so 24.6 reads as 25.
                                   if (self->token_num) self->token_num->SetText(FragmentText(static_cast<int32_t>(std::lround(v))));
                                 },
                                 static_cast<float>(count), kFragmentSeconds);
  fill->SetEase(engine::Ease::InOutSine).SetDelay(kFragmentDelay).SetTarget(this).OnComplete([self, start, count] {
    if (!self) return;
    // The button appears only when the bar has arrived, using the count taken when the fill began.
    self->ShowFragments(count);
    if (count < CardSystem::kFragmentsPerGoldCard) return;
    MarrowGraphic_Extend* graphic = self->SpecialCardGraphic();
    if (!graphic) return;
    // The reveal and its sound belong to the fill that crosses the price. If the bar was already
    // full at the start, the graphic goes straight to its stand animation.
    if (start < CardSystem::kFragmentsPerGoldCard) {
      graphic->SetAnimation(0, "show", false);
      graphic->AddAnimation(0, "stand", true);
      SoundManagerEx::PlaySound(SoundManager::GetInstance(), "sounds/card_unlock", 0);
    } else {
      graphic->SetAnimation(0, "stand", true);
    }
  });
}

// In this code IsGetFreeCard being true means the card can be taken, while SetGetFreeCard(true)
// marks it as taken.
void UIFormCardSet::SetFreeCard() {
  bool free = Cards().IsGetFreeCard();
  SetActive(ad_free_card.Get(), free);
  SetActive(ad_freecard_cd, !free);
  if (free) {
    if (ad_free_card) ad_free_card->onClick().Set([this] { FreeClick(); });
    return;
  }
  if (!time_txt) return;
  time_txt->SetTimeRemaining(static_cast<float>(CardSystem::GetCountDown()));
  // This method runs again after each claim and each midnight, so old callbacks are cleared or
  // they would pile up on the timer.
  time_txt->OnTimeFinish.Clear();
  time_txt->OnTimeFinish.Add([self = engine::Handle<UIFormCardSet>(this)] {
    if (!self) return;
    // Midnight on screen: the free card is back without a restart.
    Cards().SetGetFreeCard(false);
    Cards().Save();
    self->SetFreeCard();
  });
}

void UIFormCardSet::FreeClick() {
  // The flag is saved before the draw, so a closed game cannot take the card twice.
  Cards().SetGetFreeCard(true);
  Cards().Save();
  // Swaps the button for the countdown before the card window opens.
  SetFreeCard();
  UIFormCardGet::Open(Cards().GetRangeCardId(CardType::eSilver), CardSourceType::eFree, [self = engine::Handle<UIFormCardSet>(this)] {
    if (self) self->RefreshFragment();
  });
}

}  // namespace qb
