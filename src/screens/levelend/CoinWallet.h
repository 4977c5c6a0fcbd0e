#pragma once
#include <cstdint>

namespace engine {
class Text;
}

namespace qb {

// The player's coins as the play scene's pop-ups use them.
class CoinWallet {
 public:
  CoinWallet() = delete;
  static int32_t Coins();
  // Takes the price (saved, the coin displays told) when the coins cover it; else nothing.
  static bool Spend(int32_t price);
  // Shows the coins on the label, again on every coin refresh.
  static void Follow(engine::Text* label);
};

}  // namespace qb
