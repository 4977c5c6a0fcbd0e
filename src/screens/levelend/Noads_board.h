#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace qb {

// An offer board of the level-end windows: the ad removal (kind 0) or the super pack (kind 1),
// of which the remote record "pack_show" lets one appear. Decided once when its window starts.
class Noads_board : public engine::Component {
 public:
  static constexpr int32_t kNoAdsPayId = 8;
  static constexpr int32_t kSuperPackPayId = 7;
  static constexpr int32_t kSuperPackLevel = 12;

  // Shows the board of kind `pack` when the remote record selects it and the player qualifies,
  // and binds its purchase; else leaves it hidden.
  void SetShowType(bool isWin, int32_t pack);
  // Whether the board of kind `pack` is offered now.
  static bool Offered(int32_t pack);
  // The "push_pack" texts: shown, and bought at the player's top level.
  static std::string ShownText(bool isWin, int32_t pack);
  static std::string BuyText(bool isWin, int32_t pack, int32_t topLevel);

  bool isWin = false;
  int32_t payId = 0;
  engine::Handle<engine::Button> btn_pay;
  engine::Handle<engine::Text> tb;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
