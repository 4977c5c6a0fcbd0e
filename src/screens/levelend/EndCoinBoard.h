#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// The coin counter of the level-end windows: it shows the coins held; a purchase brings the
// coin board in, and each coin refresh counts the display up to the new amount and sends the
// board out again.
class EndCoinBoard {
 public:
  static constexpr float kCountDelay = 1.3f;
  static constexpr float kCountSeconds = 1.4f;
  static constexpr float kExitDelay = 0.1f;

  // Shows the coins held in `player_coin` and subscribes it to the refresh events.
  void Init(engine::Text* player_coin, engine::GameObject* btn_coin_board);
  int32_t Shown() const { return oldCoins_; }

 private:
  void CountUp();

  engine::Handle<engine::Text> text_;
  engine::Handle<engine::GameObject> board_;
  int32_t oldCoins_ = 0;
};

}  // namespace qb
