#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "foundation/Dictionary.h"
#include "foundation/HashSet.h"
#include "foundation/Pair.h"

namespace qb {

class IAimLine;
class BoardContext;
class LevelModel;

// The launcher's colour chooser and shot planner of one level. Each reload asks it which
// colours the next ball may take (a colour may stand more than once; the play layer draws from
// the list) and whether the level is won. The play layer's switches can narrow the list to the
// colours at the open edge of the cluster, to the colours that can make a match from some aim
// angle, to those that cannot, or, after a run of shots without a pop, to the matching colours.
//
// The aiming questions trace every whole aim angle the launcher allows through the aim line and
// the play layer's landing snap, the same path a real shot takes: which ball (or free booster)
// to shoot at which angle, and which angles land on given cells. Traces overwrite the aim line's
// shared record.
class ProduceBubbleAI {
 public:
  static constexpr int32_t MIN_ANGLE = 20;
  static constexpr int32_t MAX_ANGLE = 159;

  // A landing cell worth shooting a colour at. Natural order: weight, then cell (row, column).
  struct ShootTarget {
    int CompareTo(const ShootTarget& other) const;

    BallType color = BallType::eNull;
    IntCoord location = IntCoord::NPOS;
    int32_t angle = 0;
    int64_t weight = 0;
  };
  // A ball kind and an aim angle in degrees; (0, 0) when nothing is worth shooting.
  using Shot = Pair<BallType, int32_t>;
  // The cells a booster would destroy, per aim angle, in the order the angles were entered.
  using AngleCells = Dictionary<int32_t, HashSet<IntCoord>>;

  // Created when a level starts, after the board model; `produceAILevel` is the play layer's
  // AI level. Keeps references to the layer, the board and the aim line.
  ProduceBubbleAI(BoardContext& board, LevelModel& model, IAimLine& aimLine, int32_t produceAILevel);

  // Next colours. Appends the colours in view and the colours the next ball may take; true
  // when no colour ball and no crystal is left (the level is won).
  bool UpdateMatchBubble(std::vector<BallType>& bubbleColorInView, std::vector<BallType>& shootBubbleList);
  // Splits `colors` into those that can make a match from some aim angle and those that cannot,
  // each in the order they entered.
  void cacluateMatchBubble(const std::vector<BallType>& colors, HashSet<BallType>& canMatchBubbleVec,
                           HashSet<BallType>& cannotMatchBubbleVec);
  // A variant chooser that nothing calls: matching colours while the board is ahead of the
  // shots left, else non-matching ones.
  std::vector<BallType> CreateShootBubbleWithAI(const std::vector<BallType>& bubbleColorInView);

  // Shot search. `balls`: the loaded ball, the second ball, the fire booster (201) or 0, the
  // bomb booster (200) or 0.
  Shot FindShootBubbleAngle(const std::array<BallType, 4>& balls);
  Shot FindShootBubbleAngleForColor(const HashSet<BallType>& balls, bool match);
  Shot FindShootBubbleAngleForProp(std::span<const BallType> balls);
  // Appends the scored targets of one colour (1 to 6), one per landing cell, smallest angle
  // first; `checkLaser` is not used.
  void FindShootTargetForColor(std::vector<ShootTarget>& targets, BallType color, bool checkLaser);
  void FindShootTargetForPropBombBall(AngleCells& locations);
  void FindShootTargetForPropFireBall(AngleCells& locations);
  // Per cell, the angle nearest to 90 degrees that lands there; 0 for a cell no angle reaches.
  std::vector<int32_t> FindShootBubbleAngleByIntCoords(std::span<const IntCoord> locations);
  // Every angle, ascending, that lands on `location` along a path of exactly `bounce` points
  // (any number for 0).
  std::vector<float> FindShootBubbleAnglesByIntCoord(const IntCoord& location, int32_t bounce);
  // An empty list becomes [0]; two or more are sorted by distance from 90 degrees, nearest first.
  static void SortAngle(std::vector<int32_t>& angles);

  // Colour balls per available shot at creation; read only by CreateShootBubbleWithAI.
  float controlLine = 0;
  int32_t acc = 0;
  int32_t offset = 0;
  float difficultyRatio = 0;
  // Shots in a row that removed nothing, kept by the play layer.
  int32_t notMatchCount = 0;

 private:
  // The landing cell of an ordinary shot at an angle; NPOS when the path is empty or the snap
  // finds no cell.
  IntCoord LandingCell(int32_t angle);
  // The landing cell of every aim angle, MIN_ANGLE first. Colour does not change where a shot
  // lands, so one trace of the angles serves every colour of a search.
  std::vector<IntCoord> LandingCells();
  // FindShootTargetForColor over landing cells already traced.
  void AddTargetsForColor(std::vector<ShootTarget>& targets, BallType color, const std::vector<IntCoord>& landings);
  // FindShootBubbleAngleForColor over the landings, which are traced into the empty list once a
  // colour ball needs them and kept there for a later search of the same board.
  Shot BestColorShot(const HashSet<BallType>& balls, bool match, std::vector<IntCoord>& landings);
  // FindShootBubbleAngleForProp with the landings kept the same way for the bomb.
  Shot BestPropShot(std::span<const BallType> balls, std::vector<IntCoord>& landings);
  // FindShootTargetForPropBombBall over landing cells already traced.
  void AddBombTargets(AngleCells& locations, const std::vector<IntCoord>& landings);
  // What the counted neighbours of a landing cell are worth; none when no neighbour counts.
  std::optional<int64_t> NeighbourWeight(const IntCoord& cell, BallType color) const;
  // The same-colour group of a landing, without the landing cell and rows above the view.
  std::vector<IntCoord> GroupBeyond(const IntCoord& cell, BallType color);
  void SplitByMatch(const std::vector<BallType>& colors, int32_t angleStep, int32_t lastAngle, HashSet<BallType>& can,
                    HashSet<BallType>& cannot);

  BoardContext& board_;
  LevelModel& model_;
  IAimLine& aimLine_;
};

}  // namespace qb
