/*
 * Hands a drawn card to the player and plays its reveal. Open pops the window up and calls
 * InitCardData, which waits kAddDelay before ShowCard builds the card view, starts the skeleton
 * and adds the card. From there the skeleton drives the flow: its card_trans event calls
 * OnCardTrans, which plays the card's animation and, for a duplicate, ShowFragments. Either path
 * ends by entering claim_action, and btn_claim closes the window.
 */
#include "events/cards/UIFormCardGet.h"

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Base.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardSystem.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/common/WindowExit.h"
#include "services/analytics/CollectData.h"

namespace qb {

namespace {
constexpr const char* kCardSlot = "card";

void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

// The object is activated and the callback stored before the action starts. An empty then is
// passed on as well, so an earlier callback does not stay on the element.
void Enter(UI_Base* element, UI_Base::Callback then = nullptr) {
  if (!element) return;
  element->gameObject()->SetActive(true);
  element->SetEnterActionEndCallBack(std::move(then));
  element->RunEnterAction(false);
}
}  // namespace

void UIFormCardGet::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCardGet:]{}", content); }

const char* UIFormCardGet::SourceText(CardSourceType source) {
  static constexpr const char* kTexts[] = {"free,1", "chest,1", "drill,1", "rank,1", "token,1", "daily_quest,1"};
  // The value indexes the table, so the order of the texts must follow CardSourceType: value 1
  // gives "chest,1".
  auto i = static_cast<int32_t>(source);
  return i >= 0 && i < 6 ? kTexts[i] : "";
}

void UIFormCardGet::Deserialize(const engine::Fields& fields) {
  card_get_marrow = fields.ComponentRef<MarrowGraphic_Extend>("card_get_marrow");
  duplicate = fields.ComponentRef<UI_Base>("duplicate");
  cardcoin = fields.ComponentRef<UI_Base>("cardcoin");
  claim_action = fields.ComponentRef<UI_Base>("claim_action");
  cardcoin_num = fields.ComponentRef<engine::Text>("cardcoin_num");
  btn_claim = fields.ComponentRef<UI_EventExtend>("btn_claim");
  std::string templatePath;
  if (fields.Read("cardRowItem", templatePath) && !templatePath.empty()) cardRowItem = engine::Prefab::Load(templatePath);
}

void UIFormCardGet::ClearUIComponents() {
  card_get_marrow.Reset();
  duplicate.Reset();
  cardcoin.Reset();
  claim_action.Reset();
  cardcoin_num.Reset();
  btn_claim.Reset();
}

void UIFormCardGet::Init() {
  engine::Handle<UIFormCardGet> self(this);
  if (btn_claim)
    btn_claim->OnClick = [self](const engine::PointerEventData&) {
      if (self) self->CloseWindow();
    };
  // The card's copy hangs under the skeleton, so it goes with the window.
}

void UIFormCardGet::CloseWindow() {
  // A second tap on the claim button must not start the closing again.
  if (closing_) return;
  closing_ = true;
  WindowExit::Close(this, GetComponent<UI_Base>());
}

void UIFormCardGet::Open(std::optional<NewCardData> card, CardSourceType source, std::function<void()> then) {
  UI_Manager* manager = UI_Manager::Existing();
  // An empty card opens no window, yet then still runs below.
  UIFormCardGet* window = card && manager ? UI_ManagerEx::PopUpForm<UIFormCardGet>(manager) : nullptr;
  if (!window) {
    if (card) {
      CardSystem* cards = CardSystem::GetInstance();
      cards->AddCard(*card);
      cards->Save();
    }
    if (then) then();
    return;
  }
  // then is attached before InitCardData, since that call can close the window.
  window->OnDestroyCallBack = std::move(then);
  window->InitCardData(card, source);
}

void UIFormCardGet::InitCardData(std::optional<NewCardData> card, CardSourceType source) {
  if (!card) {
    CloseWindow();
    return;
  }
  CollectData::TrackCardCollection(SourceText(source));
  data = *card;
  engine::Tweens::DelayedCall(kAddDelay, [self = engine::Handle<UIFormCardGet>(this)] {
    if (self) self->ShowCard();
  })->SetTarget(this);
}

void UIFormCardGet::ShowCard() {
  engine::GameObject* copy = cardRowItem ? cardRowItem->Instantiate(transform()) : nullptr;
  CardRowItem* view = copy ? copy->GetComponent<CardRowItem>() : nullptr;
  if (view) {
    // The view is filled before AddCard below: once the card is added, its key is owned whether it
    // was new or not.
    view->SetDataGet(data);
    shown = view;
  }
  if (card_get_marrow) {
    if (copy) card_get_marrow->AddSlotObject(copy, kCardSlot);
    card_get_marrow->SetAnimation(0, "card_get_show1", false);
    engine::Handle<UIFormCardGet> self(this);
    card_get_marrow->SetComplete([self](engine::TrackEntry& entry) {
      // Completions of other animations, such as the looping stand, are ignored, so the duplicate
      // mark enters from card_get_show1 alone.
      if (!self || entry.animationName() != "card_get_show1") return;
      self->card_get_marrow->SetAnimation(0, "card_get_stand1", true);
      if (self->shown && !self->shown->IsNew()) Enter(self->duplicate.Get());
    });
    card_get_marrow->SetEvent([self](engine::TrackEntry&, const engine::SkeletonEvent& event) {
      if (self && event.name() == "card_trans") self->OnCardTrans();
    });
  }
  // The card is the player's before the player sees it.
  CardSystem* cards = CardSystem::GetInstance();
  // This runs even when the template or the skeleton is absent, so the card does not depend on the
  // display.
  cards->AddCard(data);
  cards->Save();
}

void UIFormCardGet::OnCardTrans() {
  // A repeated card_trans event would otherwise show the fragments and start the card's animation
  // again.
  if (transShown_) return;
  transShown_ = true;
  // Without a view the card is treated as a duplicate, which still brings in claim_action.
  bool isNew = shown && shown->IsNew();
  if (!isNew) ShowFragments();
  if (shown) {
    engine::Handle<UIFormCardGet> self(this);
    // Only a new card brings in claim_action here; a duplicate gets it from ShowFragments.
    shown->SetAnimation([self](bool cardIsNew) {
      if (self && cardIsNew) Enter(self->claim_action.Get());
    });
  }
  PlaySound("sounds/card/card_unlock");
}

void UIFormCardGet::ShowFragments() {
  auto config = CardSystem::GetInstance()->Config();
  // The balance is not touched here; AddCard credits a duplicate with the same GetCardValue.
  if (cardcoin_num) cardcoin_num->SetText(std::to_string(config ? config->GetCardValue(data._cardType) : 0));
  engine::Handle<UIFormCardGet> self(this);
  Enter(cardcoin.Get(), [self] {
    if (self) Enter(self->claim_action.Get());
  });
  engine::Tweens::DelayedCall(kCoinEffectDelay, [self] {
    // The window or the element may be gone after the 1.3 s wait.
    if (!self || !self->cardcoin) return;
    CCParticle* effect = CCParticle::Create("cardcoin_show");
    if (!effect) return;
    effect->transform()->SetParent(self->cardcoin->transform(), false);
    effect->SetSortingLayerName("Top");
    effect->SetSortingOrder(kCoinEffectOrder);
    PlaySound("sounds/card/card_5star_show");
  })->SetTarget(this);
  if (card_get_marrow)
    if (UI_Base* element = card_get_marrow->GetComponent<UI_Base>()) element->RunOutAction(false);
}

}  // namespace qb
