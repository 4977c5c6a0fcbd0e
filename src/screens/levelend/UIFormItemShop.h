#pragma once
#include <cstdint>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "services/record/ItemType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;

// The booster shop: three of one booster for coins, or the shop when the coins are too few.
class UIFormItemShop : public UI_WindowBase {
 public:
  static constexpr int32_t kPackCount = 3;

  // Fills the window for the booster and binds its purchase.
  void InitWith(ItemType itemType);
  // Pays `price` in coins (saved), or opens the shop (false) when they are too few.
  bool IsBuySuccess(int32_t price);
  // The booster's analytics: the shop opened for it, or the coins spent on it.
  void TrackShowShop(bool isShop, int32_t price) const;

  std::string GetWindowName() const override { return "UIFormItemShop"; }
  void ClearUIComponents() override;
  // The coins held, kept up to date, and the shop behind the coin board.
  void Init() override;

  ItemType type = ItemType::VortexBall;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::Text> title, tb_desc, tb, player_coin;
  engine::Handle<engine::Image> props;
  engine::Handle<engine::Button> btn_pay, btn_coin_board;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  bool bought_ = false;
};

}  // namespace qb
