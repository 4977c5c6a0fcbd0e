#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board/model/BallAlignement.h"
#include "board/model/BallDeleteType.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/LevelModel.h"
#include "board/rules/GameBoardActionArray.h"
#include "board/rules/GameStatistics.h"
#include "engine/core/Math.h"
#include "foundation/Dictionary.h"
#include "foundation/HashSet.h"

namespace qb {

class BoardContext;
class ITileNode;

// The rule engine of one level. Whenever cells must go (a landed shot's match group, the cells a
// shot touched, the reach of a special ball or booster) it changes the cell models at once and
// queues one board action record per visible consequence; the removal and falling runners play
// them afterwards. Covers take their hits before any ball of a delete goes; a removed ball
// queues its attachments' records, then its own, and then sets off whatever its kind reaches.
//
// A landing, as the play layer resolves it: the landing cell already holds the shot's kind and
// clouds next to it are gone (DeleteBubbles, eByMatching, default options); then
//   1. the match group: DeleteBubbles(group, eByMatching, {true, 0, false} + shot kind + point);
//   2. the touched special cells: DeleteBubbles(cells, eByCollision, {true, 0.1, false} + ...);
//   3. the wool, mask and (after a match) lamber neighbours: DeleteCovers(cells, matched, true, 0).
//
// Scores are the piece views' (BubbleScore): records carry the cause and the combo for them.
class GamePlayLogic {
 public:
  using Rows = LevelModel::Rows;

  // The options of one multi-cell delete; the setters chain.
  class DeleteArgumentExt {
   public:
    // A landing's options: staggered by distance, no base delay, covers first.
    DeleteArgumentExt() = default;
    DeleteArgumentExt(bool useBallDeadSpead, float delay, bool onlyBubble)
        : useBallDeadSpead(useBallDeadSpead), delay(delay), onlyBubble(onlyBubble) {}
    DeleteArgumentExt& Set(const IntCoord& c) {
      origin = c;
      return *this;
    }
    DeleteArgumentExt& Set(BallType t) {
      typeId = t;
      return *this;
    }
    DeleteArgumentExt& Set(const engine::Vec2& p) {
      pos = p;
      return *this;
    }

    // Stagger the cells by hexagonal distance from `origin` (or the first cell).
    bool useBallDeadSpead = true;
    float delay = 0;
    // Skip the covers: delete the balls directly.
    bool onlyBubble = false;
    IntCoord origin = IntCoord::NPOS;
    // The kind of the deleting cause (the shot's kind, a bomb's kind).
    BallType typeId = BallType::eNull;
    // The landing position in board-layer coordinates (the rainbow booster reads it).
    engine::Vec2 pos{};
  };

  GamePlayLogic(BoardContext& board, LevelModel& model);

  // Deletes a list of cells: sorted in place by distance from its first cell, each given its
  // delay, every cover hit before any ball goes. False only for an empty list.
  bool DeleteBubbles(std::vector<IntCoord>& locations, BallDeleteType type, const DeleteArgumentExt& argument);
  // With the default options (staggered, no base delay, covers first).
  bool DeleteBubbles(std::vector<IntCoord>& locations, BallDeleteType type) { return DeleteBubbles(locations, type, DeleteArgumentExt()); }
  // Deletes one cell: its cover takes the hit, else the ball goes. `bubbles` are the cells deleted
  // together with it (ice does not spread onto them); may be none.
  void DeleteBubbles(const IntCoord& coord, BallDeleteType type, float delay, BallType color, const std::vector<IntCoord>* bubbles);
  // Breaks the light covers (wool; lamber after a match) of a list of cells; false when empty.
  bool DeleteCovers(std::vector<IntCoord>& bubbles, bool matched, bool useBallDeadSpead, float delay);
  void EffectAt(const IntCoord& location, bool matched, float delay);
  // The match group of a ball of kind `ctype` at a cell: the cell alone for the bomb, big bomb,
  // free bomb and black-hole boosters; else the contact group, emptied under 3 cells with `match`.
  void FindDeleteBubble(const IntCoord& beginCoord, BallType ctype, std::vector<IntCoord>& coords, bool match);
  // By hexagonal distance from the first cell (or `center`), ties in row-major order; in place.
  static void Sort(std::vector<IntCoord>& locations);
  static void Sort(std::vector<IntCoord>& locations, const IntCoord& center);
  // Colours (and mirror kinds) over rows [rows[0], rows[1]), in the order first met.
  Dictionary<BallType, int32_t> ColorCounts(const Rows& rows) const;
  // The most frequent key of ColorCounts, the first met on ties; eNull when there is none.
  BallType ColorMostCount(const Rows& rows) const;
  void TrySetFireEnergyFull();
  void TrySetBombEnergyFull();
  // The +2 balls pickup's hook; it has no effect.
  void TryAddRemainingbubble(int32_t add);

  // Removes the ball of one cell for the cause `type` by its kind's branch, and counts it.
  // `typeColor` is the kind of the deleting cause; `pos` the landing point ((0, 0) for none).
  void DeleteBubbleByMatchAt(const IntCoord& coord, BallDeleteType type, float delay, BallType typeColor, const engine::Vec2& pos);
  // The lava blast: the destroyable neighbours, staggered from the lava's cell, covers first.
  void DeleteBubbleByLava(const IntCoord& coord, float delay);
  // Dyes the colour balls within two rings of `coord` (outer ring first) to `color` at once and
  // lists them.
  void DyeingColorBySingleColorBubble(std::vector<IntCoord>& coords, const IntCoord& coord, BallType color);
  // The same, each ball to a random level colour, leaving out the cells of `bubbles`.
  void DyeingColorByRainbowBubble(std::vector<IntCoord>& locations, const IntCoord& coord, const HashSet<IntCoord>& bubbles);
  // The big gold coin's payout: every ball of the rows up to the bottom of the view pops, ring by
  // ring outward from the coin, covers ignored.
  void DeleteBubbleByBigGoldCoin(const IntCoord& center);

  // The cover hit of one cell: true when a cover took the hit and the ball stays.
  bool EffectAtByMatchAt(const IntCoord& coord, BallDeleteType deleteType, float delay, BallType color,
                         const std::vector<IntCoord>* bubbles);
  // Queues the record of the cell's first attachment; the caller resets the cell.
  void DeleteAttachmentAt(const TileModel& tile, const IntCoord& coord, float delay);
  // Takes away a cobweb whose ball an effect removes without a cover hit (black hole, chompy,
  // a UFO leaving): a core frees its arms; the last arm of a core sets the core off.
  void DeleteCobweb(const IntCoord& location, BallAlignement align);
  // Releases the chains of an iron lock's row and lists the freed cells.
  void DestroyConnectIronChains(std::vector<IntCoord>& coords, const IntCoord& coord);
  // Puts slime on the colour balls of rings `range` down to 1 (at most 3) and lists them.
  void TrySmileSpread(std::vector<IntCoord>& coords, const IntCoord& coord, int32_t range);
  // Picks and reserves up to `count` fairy targets in view; true when any was found.
  bool TryFiaryAttack(std::vector<IntCoord>& coords, int32_t count);
  // Picks and reserves one dandelion target in view, when there is any.
  void TryDandelionAttack(std::vector<IntCoord>& coords);

  GameBoardActionArray actions;
  GameStatistics statistics;
  // Seconds of extra delay per unit of hexagonal distance in a staggered delete.
  float ballDeadSpeed = 0.05f;
  // Extra delay of each cell of an unstaggered delete caused by a bomb ball.
  float bombDeadSpeed = 1.0f / 60;
  // Cells of colour balls removed whose pop has not started yet; the falling runner drops no
  // group through them.
  HashSet<IntCoord> dyings;

 private:
  // A record at `cell` with the delay, not yet queued.
  static GameBoardActionDataSet::Ptr Record(GameItemActionType kind, const IntCoord& cell, float delay, float duration = 0);
  // Queues a record into DestroyActions and returns it.
  GameBoardActionDataSet& Queue(GameBoardActionDataSet::Ptr record);
  GameBoardActionDataSet& Queue(GameItemActionType kind, const IntCoord& cell, float delay, float duration = 0);
  // Adds the piece's node to the record when there is a piece.
  static void AddNode(GameBoardActionDataSet& record, ITileNode* piece);
  // The cell's piece detached from cell lookups (none when the cell has no piece).
  ITileNode* EraseNode(const IntCoord& cell);
  ITileNode* NodeAt(const IntCoord& cell);
  // The per-cell delays of a multi-cell delete, in list order.
  std::vector<float> DeleteDelays(const std::vector<IntCoord>& locations, const DeleteArgumentExt& argument) const;

  // The branch of the cell's kind; false for a kind that cannot be removed.
  bool RemoveBall(const IntCoord& coord, BallDeleteType type, float delay, BallType typeColor, const engine::Vec2& pos);
  // The removal's tally by kind (and second colour) and its statistics entry.
  void CountRemoval(const IntCoord& coord, BallType kind, BallType secondColor);
  // Queues the cell's attachments when asked, then the ball's record with its node taken off the
  // grid, and resets the cell.
  GameBoardActionDataSet& Pop(const IntCoord& coord, GameItemActionType kind, float delay, bool withAttachments = true,
                              float duration = 0);
  // The branches of the special kinds and boosters; false for a kind with no branch.
  bool RemoveSpecialBall(const IntCoord& coord, BallType kind, BallDeleteType type, float delay, BallType typeColor,
                         const engine::Vec2& pos);
  bool RemoveBooster(const IntCoord& coord, BallType kind, float delay, const engine::Vec2& pos);
  void RemoveColorBall(const IntCoord& coord, BallDeleteType type, float delay);
  void RemoveGreyBall(const IntCoord& coord, BallDeleteType type, float delay);
  void RemoveMirrorBall(const IntCoord& coord, BallDeleteType type, float delay);
  void RemoveSingleColorBox(const IntCoord& coord, float delay);
  void RemoveMultiColorBox(const IntCoord& coord, float delay);
  void RemoveInkpot(const IntCoord& coord, float delay);
  void RemoveLightningBall(const IntCoord& coord, float delay);
  void RemoveDyeCannon(const IntCoord& coord, float delay);
  void RemoveBigGoldCoin(const IntCoord& coord, BallDeleteType type, float delay);
  // One stage of a cask less; the last stage removes it with its attachments. Queues the cask's
  // record with the stage left (0 when removed).
  GameBoardActionDataSet& StepCask(const IntCoord& coord, GameItemActionType kind, BallType lastStage, float delay);
  // The same for a wooden cask, one stage per match at most.
  void StepWoodenCask(const IntCoord& coord, BallDeleteType type, float delay);
  // A ball whose record keeps its node on the grid for the view step; the cell is reset.
  GameBoardActionDataSet& Leave(const IntCoord& coord, GameItemActionType kind, float delay, bool withAttachments,
                                float duration = 0);
  // Deletes the cells of a region one by one, each after delay + (distance + frames) / 60 + seconds.
  void DeleteRegion(const std::vector<IntCoord>& region, const IntCoord& from, BallDeleteType cause, float delay, int32_t frames,
                    float seconds);
  // A bomb booster's blast: the destroyable cells within `range`, all at the delay.
  void BlastAround(const IntCoord& coord, int32_t range, BallDeleteType cause, float delay);
  void SwallowAround(const IntCoord& coord, GameBoardActionDataSet& record, float delay);
  // Dyes the qualifying balls within two rings of `coord`, not in `excluded`, to `color()`.
  template <class ColorSource>
  void DyeAround(std::vector<IntCoord>& coords, const IntCoord& coord, const HashSet<IntCoord>* excluded, ColorSource color);
  // The dyed cells' nodes and model copies go to the record's attachment.
  void AttachDyed(GameBoardActionDataSet& record);
  // What a ball removed by matching does to its six neighbours; `tile` is its model before reset.
  void DeleteAtByAroundAt(const TileModel& tile, const IntCoord& coord, BallDeleteType deleteType, float delay);
  void DyeCrystal(const IntCoord& cell, const TileModel& removed, float delay);
  // A special neighbour of a matched ball reacting (a box dyes, lava blasts, coins and casks go).
  void ReactToMatchNextDoor(const IntCoord& cell, BallType kind, const IntCoord& matched, BallDeleteType deleteType, float delay);
  // The cover hits of EffectAtByMatchAt.
  void HitUFO(const IntCoord& coord);
  void HitIce(const IntCoord& coord, float delay, const std::vector<IntCoord>* bubbles);
  void HitIronLock(const IntCoord& coord, float delay);
  void HitCobweb(const IntCoord& coord, BallDeleteType deleteType, float delay, BallType color);
  void HitLamber(const IntCoord& coord, float delay);
  // A cover that loses one stage; its record reports the value left.
  void HitStagedCover(const IntCoord& coord, Property cover, GameItemActionType kind, float delay);
  // Clears the webs of the arms pointing at a cobweb core and lists those arms.
  std::vector<IntCoord> FreeCobwebArms(const IntCoord& core);
  // Whether `core` is a cobweb core that no arm but `arm` points at (none off the board).
  bool IsBareCore(const IntCoord& core, const IntCoord& arm) const;
  // The cells fairies and dandelions may target, from `span` rows above the bottom line down to
  // the bottom line (the last row at most), row-major: in use, not reserved under `reservation`,
  // and free of flip gates, lasers, chains and a hiding cloak.
  void ForEachTarget(int32_t span, Property reservation,
                     const std::function<void(const IntCoord&, const TileModel&)>& visit) const;
  // Shuffles the candidates, keeps `count` of them, reserves and lists them; false for none.
  bool ReserveTargets(std::vector<IntCoord>& candidates, int32_t count, Property reservation, std::vector<IntCoord>& coords);
  // Clears wool and queues its break record, when the cell has wool.
  void BreakWool(const IntCoord& cell, float delay);

  BoardContext& board_;
  LevelModel& levelModel_;
};

}  // namespace qb
