#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace qb {

class CCNode;

// The board layer's glide to a new bottom line: after a short pause it eases by the offset in a
// time that grows with the rows (quicker per row the more rows it moves), holding input under
// its own lock until it has arrived; a drop of three rows or more whooshes at once.
class BoardScroll {
 public:
  BoardScroll() = delete;

  static constexpr std::string_view kScrollLock = "GameLayer::scrollBubbleLayer";
  static constexpr float kDelay = 0.3f;
  static constexpr std::string_view kWhooshSound = "sounds/whoosh_down";
  static constexpr int32_t kWhooshRows = -3;

  // Seconds per row for a scroll of `rows` whole rows: 0.2 up to 3, 0.12 up to 6, else 0.1.
  static float TimePerRow(int32_t rows);
  // The whole rows of a vertical offset (negative downwards).
  static int32_t Rows(float offsetY);
  // Seconds the move of `offsetY` takes, after the pause.
  static float MoveTime(float offsetY);
  // Moves `layer` by (0, offsetY) beside its running actions; `lock` is called with false at
  // once and with true on arrival.
  static void Run(CCNode& layer, float offsetY, const std::function<void(bool)>& lock);
};

}  // namespace qb
