#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "screens/mainmenu/MainMenuItemCellView.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class CardSetScrollViewController;
class CardSystem;
class MainScrollerController;
class MarrowGraphic_Extend;
class Timer;

// The card collection page of the main menu: totals, the fragment bar with its gold-card
// button, the daily free card or its countdown to local midnight, and the list of card groups.
// Locked below level 40; at exactly 40 its first entry plays the unlock and the tutorial.
class UIFormCardSet : public MainMenuItemCellView {
 public:
  static constexpr float kFragmentDelay = 0.2f, kFragmentSeconds = 0.5f;

  void Init(int curIndx, MainScrollerController* pager) override;
  void EnterForm() override;
  void SetLock(bool isOpen);
  // The pop: 1.1, 0.95, 1.
  static void LockAction(engine::Transform* transform);
  void SetFreeCard();
  void FreeClick();
  void InitTitle();
  void SetFragment();
  void RefreshFragment();

  engine::Handle<CardSetScrollViewController> scrollview;
  engine::Handle<engine::Slider> token_bar;
  engine::Handle<engine::Text> token_num, tb_set_num, tb_card_num, comingsoon;
  engine::Handle<engine::GameObject> icon_specialcard, card_lock_bg, teach_lv40, ad_freecard_cd;
  engine::Handle<engine::Button> btn_icon_specialcard, ad_free_card;
  engine::Handle<engine::RectTransform> card_lock_img, collect_board, up_board_empty, help, underboard,
      card_set_board, card_board;
  engine::Handle<Timer> time_txt;
  bool isFirstEnterForm = false;
  int32_t addFragmentCnt = 0;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void EnterOpen();
  void PlayUnlock();
  void ShowFragments(int32_t shown);
  void BuyGoldCard();
  MarrowGraphic_Extend* SpecialCardGraphic() const;

  engine::Handle<MainScrollerController> mainScrollerController;
};

}  // namespace qb
