#pragma once
#include <string_view>

namespace qb {

// The "push_pack" reports of the shop and the offers: a pack shown in a place, and a purchase
// started there at the player's top level.
class ShopAnalytics {
 public:
  ShopAnalytics() = delete;
  static constexpr std::string_view kShop = "shop";
  static constexpr std::string_view kHome = "home";
  static constexpr std::string_view kSuperPack = "superpack";
  static constexpr std::string_view kAds = "ads";

  // "show,{place},pack,{pack}".
  static void TrackShow(std::string_view place, std::string_view pack);
  // "buy_type,{place},level,{top level},pack,{pack}".
  static void TrackBuy(std::string_view place, std::string_view pack);
  // What the shop screens report when they open: the ad-removal pack while ads are on, then the
  // super pack.
  static void TrackShopShown();
};

}  // namespace qb
