#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "screens/shop/ShopList.h"

namespace engine {
class Text;
}

namespace qb {

class UI_Base;
class UI_EventExtend;

// The shop as a pop-up, opened where the player runs short of coins: the same packs as the
// shop page, every row sliding in; a cancelled or failed purchase shows its tip, and a bought
// ad removal drops that pack from the list.
class UIFormShop : public UI_WindowBase {
 public:
  std::string GetWindowName() const override { return "UIFormShop"; }
  void ClearUIComponents() override;
  void Init() override;
  static void ShowLog(std::string_view content);

  ShopList list;
  engine::Handle<engine::Text> player_coin;
  engine::Handle<UI_EventExtend> btn_close;
  engine::Handle<UI_Base> tips_cancelled, panel;

 protected:
  // Fields: the list's (ShopList::Deserialize), "player_coin", "btn_close", "tips_cancelled" and
  // "panel" (the element whose exit tween ends the window).
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
