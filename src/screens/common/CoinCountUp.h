#pragma once
#include <functional>

namespace engine {
class Text;
}

namespace qb {

// How a coin counter follows a change of the player's coins: it waits, then counts from the old
// value to the new one, each step showing the value rounded down, then calls done. A new count
// on the same text replaces a running one.
class CoinCountUp {
 public:
  CoinCountUp() = delete;
  static constexpr float kDelaySeconds = 1.3f;
  static constexpr float kCountSeconds = 1.4f;

  static void Run(engine::Text* text, int from, int to, std::function<void()> done);
};

}  // namespace qb
