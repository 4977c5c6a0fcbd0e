#pragma once
#include <optional>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class UI_Base;
class UI_EventExtend;

// A single-pack offer outside the shop. The remote record "pack_show" picks the pack: 1 the
// super pack, 0 the ad-removal pack; without the record no pack is offered and the pay button
// does nothing. Purchases start from outside the shop, so the reward window treats them as
// offers.
class GiftOfferWindow : public UI_WindowBase {
 public:
  static constexpr int kSuperPackPayId = 7;
  static constexpr int kRemoveAdsPayId = 8;
  static constexpr int kSuperPack = 1;
  static constexpr int kRemoveAdsPack = 0;

  // "pack_show"'s pack, none when the record is missing.
  static std::optional<int> PackShown();
  void ClearUIComponents() override;
  // The pay id the pay button buys; none while it does nothing.
  std::optional<int> OfferedPayId() const { return offeredPayId_; }

  engine::Handle<engine::GameObject> all;
  engine::Handle<engine::Button> btn_close;
  engine::Handle<UI_EventExtend> btn_pay;
  engine::Handle<engine::Text> text_price;
  engine::Handle<UI_Base> panel;

 protected:
  // Fields: "all", "btn_close", "btn_pay", "text_price" and "panel" (the element whose exit
  // tween ends the window) by path.
  void Deserialize(const engine::Fields& fields) override;
  // Binds the close button; the subclasses then offer their pack.
  void Init() override;
  // The pay button buys that pack after its "buy_type,home" report, the price shows the pack's
  // and the offer reports itself shown.
  void Offer(int payId, std::string_view pack);
  // Ends the window through its exit tween.
  void Exit();

 private:
  std::optional<int> offeredPayId_;
};

}  // namespace qb
