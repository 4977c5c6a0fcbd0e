/*
 * Runs one group's album from opening to closing. SetIndex fills the rows, title and bar, wires
 * the buttons and sets the destroy callback that clears the new marks. A tap on a card reaches
 * ClickButton, which zooms a copy of it, and the dimmer's button leads to Unzoom, which sends the
 * copy back and destroys it. The handle item ties the two together: while it is set, no second
 * card can be zoomed.
 */
#include "events/cards/UIFormCard.h"

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/cards/CardRowItem.h"
#include "events/cards/CardScrollViewController.h"
#include "events/cards/CardSystem.h"
#include "events/cards/Token_bar.h"
#include "screens/common/WindowExit.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

void UIFormCard::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCard:]{}", content); }

void UIFormCard::Deserialize(const engine::Fields& fields) {
  cardScrollViewController = fields.ComponentRef<CardScrollViewController>("cardScrollViewController");
  std::string templatePath;
  if (fields.Read("cardRowItem", templatePath) && !templatePath.empty()) cardRowItem = engine::Prefab::Load(templatePath);
  title = fields.ComponentRef<engine::Text>("title");
  token_bar = fields.ComponentRef<Token_bar>("token_bar");
  black_card = fields.ComponentRef<UI_Base>("black_card");
  card_location = fields.ComponentRef<engine::RectTransform>("card_location");
  black_card_close = fields.ComponentRef<engine::Button>("black_card_close");
  btn_get_more = fields.ComponentRef<engine::Button>("btn_get_more");
  // The same field is read twice, once as the button to tap and once as the element that runs the
  // enter and out actions.
  btn_get_more_element = fields.ComponentRef<UI_Base>("btn_get_more");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
}

void UIFormCard::ClearUIComponents() {
  cardScrollViewController.Reset();
  title.Reset();
  token_bar.Reset();
  black_card.Reset();
  btn_get_more_element.Reset();
  card_location.Reset();
  black_card_close.Reset();
  btn_get_more.Reset();
  btn_close.Reset();
}

void UIFormCard::CloseAlbum() { WindowExit::Close(this, GetComponent<UI_Base>()); }

void UIFormCard::SetIndex(int32_t g) {
  CardSystem* cards = CardSystem::GetInstance();
  auto config = cards->Config();
  // g is both the position in _datas and the group id used in card keys, so the configuration must
  // keep the two equal. An index outside the list changes nothing.
  if (!config || g < 0 || static_cast<size_t>(g) >= config->_datas.size()) return;
  engine::Handle<UIFormCard> self(this);
  if (cardScrollViewController)
    cardScrollViewController->SetIndex(g, [self](int32_t group, int32_t card, float x, float y) {
      if (self) self->ClickButton(group, card, x, y);
    });
  const CardGroupData& group = config->_datas[static_cast<size_t>(g)];
  if (title) title->SetText(group._name);
  if (token_bar) token_bar->SetBar(g, group);
  if (black_card_close) black_card_close->onClick().Set([self] {
      if (self) self->Unzoom();
    });
  if (btn_get_more) btn_get_more->onClick().Set([self] {
      if (!self) return;
      // The flag is set before closing because the destroy callback reads it to decide on the
      // broadcast.
      self->clickMore = true;
      self->CloseAlbum();
    });
  // The editor wires the close button; here it closes the same way, so the marks are saved.
  if (btn_close) btn_close->onClick().Set([self] {
      if (self) self->CloseAlbum();
    });
  // g is captured by value, so the marks are cleared even if the handle no longer resolves;
  // reading clickMore needs a live window.
  OnDestroyCallBack = [self, g] {
    CardSystem::GetInstance()->SetNewCards(g);
    if (self && self->clickMore) UI_Base_EventName::Broadcast(UI_Base_EventName::SwtichMainMenuShowStandby);
  };
}

void UIFormCard::ClickButton(int32_t g, int32_t cardIndex, float x, float y) {
  if (item || !cardRowItem || !card_location) return;
  if (black_card) {
    black_card->gameObject()->SetActive(true);
    black_card->RunEnterAction(false);
  }
  engine::GameObject* copy = cardRowItem->Instantiate(card_location->transform());
  CardRowItem* view = copy ? copy->GetComponent<CardRowItem>() : nullptr;
  if (!view) return;
  view->SetData(g, cardIndex, nullptr);
  engine::Transform* t = copy->transform();
  t->SetLocalScale({1, 1, 1});
  // The tapped card's world position is kept so Unzoom can return the copy to it.
  oldPosition = {x, y, 0};
  t->SetPosition(oldPosition);
  engine::Tweens::Move(t, card_location->transform()->position(), kZoomSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(t);
  engine::Tweens::Scale(t, kZoomScale, kZoomSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(t);
  if (btn_get_more_element) btn_get_more_element->RunEnterAction(false);
  item = view;
  // Only the record in memory changes here; SetNewCards saves when the album goes.
  CardSystem::GetInstance()->RemoveNewCard(CardSystem::CardKey(g, cardIndex));
}

void UIFormCard::Unzoom() {
  if (!item) return;
  if (black_card) black_card->RunOutAction(false);
  if (btn_get_more_element) btn_get_more_element->RunOutAction(false);
  engine::Transform* t = item->transform();
  engine::Tweens::Move(t, oldPosition, kZoomSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(t);
  engine::Tweens::Scale(t, 1, kZoomSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(t);
  engine::Handle<UIFormCard> self(this);
  // The wait equals the tween time, so the copy is destroyed once it is back at scale 1. item
  // stays set until then, which makes ClickButton refuse a new zoom during the 0.2 s.
  engine::Tweens::DelayedCall(kZoomSeconds, [self] {
    if (!self) return;
    // The rows are refreshed after ClickButton has taken the card off the new list.
    if (self->cardScrollViewController) self->cardScrollViewController->RefreshActiveCellViews();
    if (self->black_card) self->black_card->gameObject()->SetActive(false);
    if (self->item) engine::Destroy(self->item->gameObject());
    self->item.Reset();
  })->SetTarget(this);
}

}  // namespace qb
