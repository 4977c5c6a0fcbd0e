#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "engine/core/Math.h"

namespace qb {

class BoardContext;
class CCNode;
class IGameLayer;
class ITurnFlow;

// What every play layer does alike over the board and its own pieces, whatever it draws: the
// pieces of a new board, the laser covers' records, the win's fireworks and the shot's flight
// time. The views differ in their pieces and nodes, never in these rules.
class PlayLayerSteps {
 public:
  PlayLayerSteps() = delete;

  // A piece for every used cell of rows 0 to mapline_count - 1 whose ball type is not eNull,
  // from the cell's property vector, placed on its cell.
  static void AddBubbleLayer(IGameLayer& layer, BoardContext& board);
  // Records the laser cover of every laser cell from the bottom line up; each one that is not
  // flip-closed lights in its ball's colour.
  static void ActiveLaser(IGameLayer& layer, BoardContext& board);
  // A recorded laser cell turns off in `type`'s colour and leaves the record.
  static void NegativeLaser(BoardContext& board, const IntCoord& cell, BallType type);
  // A recorded laser cell's cover goes at once and leaves the record.
  static void RemoveLaser(BoardContext& board, const IntCoord& cell);

  // One firework per shot left, launched every 0.07 s from `from` (a point of `host`'s space):
  // each takes its shot, rises about 6 units as it grows from 0.8 to full size and, after its
  // 0.4 s of flight, dies by rest and so pays for it; `ended` after the last one's death.
  static void PlayFireworkDisplay(CCNode& host, IGameLayer& layer, ITurnFlow& turn, engine::Vec2 from, int32_t shotsLeft,
                                  std::function<void()> ended);
  // The name of a firework's object while it flies.
  static constexpr std::string_view kFireworkName = "firework";
  // Every firework of `host` still in flight dies by rest at once (a skipped show), so that each
  // taken shot is paid exactly once.
  static void BurstFireworks(CCNode& host, IGameLayer& layer);
  // Seconds a shot takes from `from` along `path` at `speed` units per second.
  static float FlightTime(engine::Vec2 from, const std::vector<engine::Vec2>& path, float speed);
  // Calls back after `seconds` of game time, through an action on `node`.
  static void After(CCNode& node, float seconds, std::function<void()> call);
};

}  // namespace qb
