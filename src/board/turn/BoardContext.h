#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/model/IntCoord.h"
#include "board/runners/DropData.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/GameStateEnum.h"
#include "board/turn/ITurnFlow.h"

namespace qb {

class GamePlayLogic;
class LevelModel;
class ProduceBubbleAI;

// What the rules, the turn machine, the between-shot states, the chooser and the runners of one
// level work on, handed down to them: the board's own objects (the board model, its rule engine
// with the records, the chooser), the turn's counters and lists, and the two seams above the
// board: the play layer's view (`layer`: pieces, positions, effects, the launcher and the HUD)
// and the turn flow (`turn`: the shot, the settle step and the end of turn). The context makes
// the rule engine with itself; the turn flow owns the context and wires the chooser in once the
// view has made the aim line it traces with.
class BoardContext {
 public:
  // Flights of add-step particles under way and the summed change of the shot count.
  struct AddStepBubbleFly {
    int32_t count = 0;
    int32_t step = 0;
  };
  using RowPair = std::array<int32_t, 2>;
  // Facts of the shot in progress; reset at the start of every shot.
  struct ShootingDataInLoop {
    int32_t dropCount = 0;
    bool isSpecialBall = false;
    // The shot removed or broke something.
    bool hasDeleteBubble = false;
    bool isHitToSpecialBall = false;
    void Reset() { *this = ShootingDataInLoop(); }
  };

  // mapRows starts as the board's rows in use.
  BoardContext(IGameLayer& layer, ITurnFlow& turn, LevelModel& model);
  BoardContext(const BoardContext&) = delete;
  BoardContext& operator=(const BoardContext&) = delete;
  ~BoardContext();

  LevelModel& levelModel() const { return model_; }
  GamePlayLogic& playLogic() const { return *logic_; }
  // None before the chooser is wired in (and in boards played without one).
  ProduceBubbleAI* produceBubbleAI() const { return chooser_; }
  void SetProduceBubbleAI(ProduceBubbleAI* chooser) { chooser_ = chooser; }

  // The visible rows with the first lowered by GamePlayConfig::SPACE_LINE_EXT when it is at
  // least that large; [first, second).
  RowPair GetDestroyRows() const;
  // column + row x 11.
  static int32_t GetLocalZOrderForLocation(const IntCoord& cell);
  // The first visible row: mapRows - FREE_SPACE_LINE - 2 when FREE_SPACE_LINE + 1 < mapRows.
  int32_t GetTopRow() const;
  // [top row, top row + FREE_SPACE_LINE + 2), the second value exclusive.
  RowPair GetVisibleRows() const;
  // Clears the visited marks of the board from the bottom line up to row 0 (the grid's last
  // row at most: the bottom line can lie one past it).
  void ResetBubbleState();

  IGameLayer& layer;
  ITurnFlow& turn;

  int32_t combo = 0;
  int32_t remainingbubble = 0;
  GameStateEnum gameState = GameStateEnum::eWaiting;
  // The landing's match group and the special cells it touched.
  std::vector<IntCoord> deleteBubbleVec;
  std::vector<IntCoord> collisionBubbleVec;
  // The chooser's switches.
  bool useAroundRandom = false;
  bool useMustNeed = false;
  bool useCannotNeed = false;
  bool useWeight = false;
  int32_t weightValue = 2;
  // Rows of free space kept in view (10 or 11, set per level).
  int32_t FREE_SPACE_LINE = 11;
  // The bottom line: one past the lowest row holding bubbles.
  int32_t mapRows = 0;
  bool needCheckFalling = false;
  AddStepBubbleFly addStepBubbleFly;
  DropData dropData;
  ShootingDataInLoop shootingDataInLoop;
  // The laser cover of every laser cell, registered when the layer switches its lasers on; the
  // layer forgets an entry when it removes the cover.
  std::map<IntCoord, ICover*> laserMap;

 private:
  LevelModel& model_;
  std::unique_ptr<GamePlayLogic> logic_;
  ProduceBubbleAI* chooser_ = nullptr;
};

}  // namespace qb
