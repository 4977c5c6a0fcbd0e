#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/data/NewCardData.h"

namespace engine {
class Prefab;
class Text;
}  // namespace engine

namespace qb {

class CardRowItem;
class MarrowGraphic_Extend;
class UI_Base;
class UI_EventExtend;

// The card reveal: every feature that grants a card draws it and hands it here. The window adds
// the card to the collection and saves 0.03 s after it opens, whatever the player does next,
// then shows it on the reveal's skeleton: at the animation's "card_trans" the cover of a new
// card dissolves; a duplicate shows the fragments it turned into. No card closes it at once.
class UIFormCardGet : public UI_WindowBase {
 public:
  static constexpr float kAddDelay = 0.03f;
  static constexpr float kCoinEffectDelay = 1.3f;
  static constexpr int kCoinEffectOrder = 1000;

  // Opens the reveal of a drawn card; then runs once it is gone. Without a window the card is
  // added and saved here and then runs at once, so the card is never lost nor added twice.
  static void Open(std::optional<NewCardData> card, CardSourceType source, std::function<void()> then);
  void InitCardData(std::optional<NewCardData> data, CardSourceType source);
  // The analytics text of a card's source ("free,1" ... "daily_quest,1"); "" outside the list.
  static const char* SourceText(CardSourceType source);

  std::string GetWindowName() const override { return "UIFormCardGet"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  engine::Handle<MarrowGraphic_Extend> card_get_marrow;
  engine::Handle<UI_Base> duplicate, cardcoin, claim_action;
  engine::Handle<engine::Text> cardcoin_num;
  engine::Handle<UI_EventExtend> btn_claim;
  std::shared_ptr<const engine::Prefab> cardRowItem;
  // The copy on the skeleton's slot "card".
  engine::Handle<CardRowItem> shown;
  NewCardData data;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ShowCard();
  void OnCardTrans();
  void ShowFragments();
  void CloseWindow();

  bool transShown_ = false;
  bool closing_ = false;
};

}  // namespace qb
