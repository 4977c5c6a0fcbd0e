/*
 * Walks the dots of an aim and decides, cell by cell, what a fire ball burns, flies past or is
 * stopped by. The preview only lists the cells, while the shot also times them and queues one
 * delete record each. Both go through the same touch search and the same FateOf verdict. They
 * share the isProcess marks on the tiles: the search skips marked cells and marks those it
 * reports, so each walk calls ResetBubbleState before its first dot.
 */
#include "board/rules/FireBallBurn.h"

#include <algorithm>
#include <utility>

#include "board/aim/BoardGeometry.h"
#include "board/model/LevelModel.h"
#include "board/rules/GameBoardActionDataSet.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
bool Contains(const std::vector<IntCoord>& cells, const IntCoord& cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }
}  // namespace

// The order of the tests decides: a cloak-hidden black hole is passed even under lamber, and
// lamber is tested before the black hole, so a covered one burns whether its flip is open or
// closed.
FireBallBurn::Fate FireBallBurn::FateOf(const TileModel& tile) {
  if (tile.IsCloakHide()) return Fate::kPassed;
  if (tile.HasProperty(Property::eLamber) || !tile.IsBall(BallType::eBlackHole)) return Fate::kBurnt;
  return tile.IsFlipClose() ? Fate::kPassed : Fate::kStops;
}

void FireBallBurn::FindFireBallCollinsions(BoardContext& board, const engine::Vec2& pos, std::vector<IntCoord>& coords) {
  LevelModel& model = board.levelModel();
  engine::Vec2 local = board.layer.ConvertToLocalPosition(pos);
  IntCoord under = board.layer.ConverToIntCoord(local);
  constexpr float kReach = BoardGeometry::B_WIDTH + BoardGeometry::B_WIDTH / 2;
  for (int32_t r = under.row - 1; r <= under.row + 1; ++r) {
    for (int32_t c = under.col - 1; c <= under.col + 1; ++c) {
      IntCoord cell(r, c);
      if (!model.IsValidCoord(cell) || Contains(coords, cell)) continue;
      TileModel& tile = model.Tile(cell);
      if (tile.isProcess || !tile.IsUsed() || tile.isDropping || !(tile.CanDestroyByProp() || tile.IsBall(BallType::eBlackHole))) continue;
      // A cell out of reach is left unmarked, so a later dot can still touch it.
      if (engine::Vec2::Distance(board.layer.ConvertToLocalPosition(cell), local) > kReach) continue;
      coords.push_back(cell);
      tile.isProcess = true;
    }
  }
}

IntCoord FireBallBurn::FindDeleteBubbleByFireBall(BoardContext& board, const std::vector<engine::Vec2>& aimDots, std::vector<IntCoord>& coords) {
  board.ResetBubbleState();
  LevelModel& model = board.levelModel();
  for (const engine::Vec2& dot : aimDots) {
    // A fresh list per dot keeps flown-past cells out of `coords`; their marks alone stop later
    // dots from reporting them again.
    std::vector<IntCoord> touched;
    FindFireBallCollinsions(board, dot, touched);
    for (const IntCoord& cell : touched) {
      Fate fate = FateOf(model.Tile(cell));
      // Burnt cells that came earlier in this dot's scan stay listed and later ones are dropped,
      // just as in Burn.
      if (fate == Fate::kStops) return cell;
      if (fate == Fate::kBurnt) coords.push_back(cell);
    }
  }
  return IntCoord::NPOS;
}

std::vector<FireBallBurn::Report> FireBallBurn::Burn(BoardContext& board, BallType type, const engine::Vec2& start,
                                                     const std::vector<engine::Vec2>& aimDots) {
  board.ResetBubbleState();
  LevelModel& model = board.levelModel();
  std::vector<Report> reports;
  std::vector<std::pair<IntCoord, float>> burns;
  std::vector<IntCoord> burnt;
  float t = 0;
  engine::Vec2 reference = start;
  for (const engine::Vec2& dot : aimDots) {
    Report report;
    FindFireBallCollinsions(board, dot, report.cells);
    if (report.cells.empty()) continue;
    // Measured from the last dot that touched something, since empty dots do not move `reference`.
    // With touching dots 6 and then 3 units further on, the delays are 0.2 and 0.1 s and `t`
    // reaches 0.3 s.
    report.delay = engine::Vec2::Distance(reference, dot) / kSpeed;
    t += report.delay;
    for (const IntCoord& cell : report.cells) {
      Fate fate = FateOf(model.Tile(cell));
      if (fate == Fate::kPassed) continue;
      if (fate == Fate::kStops) {
        report.blackHole = true;
        break;
      }
      burnt.push_back(cell);
      burns.emplace_back(cell, t);
      board.shootingDataInLoop.hasDeleteBubble = true;
    }
    // Copied out first, because the report is moved into the list before the loop decides whether
    // to end.
    bool stops = report.blackHole;
    reports.push_back(std::move(report));
    if (stops) break;
    reference = dot;
  }
  GamePlayLogic& logic = board.playLogic();
  BallDeleteType cause = type == BallType::ePropFlame ? BallDeleteType::eByFlame : BallDeleteType::eByFreeFlame;
  // Queued only after the walk, because every record carries the complete burnt list.
  for (const auto& [cell, due] : burns) {
    // The due time goes in as the record's duration; its delay stays 0.
    GameBoardActionDataSet::Ptr record = GameBoardActionDataSet::Create(GameItemActionType::kItemDeleteByFire, due, {cell});
    record->attachment().locations = burnt;
    record->deleteByType = cause;
    logic.actions.DestroyActions().push_back(record);
  }
  logic.statistics.dies.push_back({type, Property::eBall, IntCoord::NPOS});
  return reports;
}

}  // namespace qb
