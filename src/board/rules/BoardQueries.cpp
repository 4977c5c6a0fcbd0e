/*
 * Answers questions about the board by walking the cells of its LevelModel, keeping no state
 * between calls. Queries that take a const BoardContext only read, while the open-space and
 * match-group searches need a mutable one because they reset the visit marks. Several append to
 * the caller's list without clearing it. The rainbow query builds on the same-colour sweep, to
 * which it passes the colour of the neighbour it picked.
 */
#include "board/rules/BoardQueries.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/turn/BoardContext.h"
#include "foundation/HashSet.h"

namespace qb {

namespace {
// Drops whatever is not a colour ball, so a tile's second colour can be passed without checking it
// first.
void AddColor(HashSet<BallType>& colors, BallType type) {
  if (PropertyUtil::IsColorBall(type)) colors.insert(type);
}

// The colour a mirror shows: its kind less the plain mirror's.
BallType MirrorColor(BallType mirror) { return static_cast<BallType>(ToInt(mirror) - ToInt(BallType::eMirror)); }
}  // namespace

BoardQueries::BubbleTypesInView BoardQueries::FindBubbleTypeVecInView(const BoardContext& board) {
  const LevelModel& model = board.levelModel();
  HashSet<BallType> colors;
  BubbleTypesInView found;
  auto visit = [&](const IntCoord&, const TileModel& tile) {
    if (!tile.IsUsed() || tile.HasProperty(Property::eLaser)) return;
    BallType type = tile.TypeId();
    if (PropertyUtil::IsColorBall(type)) {
      colors.insert(type);
      AddColor(colors, tile.SecondColor());
      // Counts balls, not colours: a two-coloured ball adds one, and a coloured mirror adds its
      // colour but nothing here.
      ++found.count;
    } else if (PropertyUtil::IsMirrorBall(type) && ToInt(MirrorColor(type)) > 0) {
      // The plain mirror gives a difference of 0 and is kept out by the check above.
      colors.insert(MirrorColor(type));
    }
  };
  int32_t top = board.GetTopRow();
  RowsUpward(model, board.mapRows, top, visit);
  // The top row is visited a second time, but nothing is counted twice: with no colour found, the
  // count is still 0.
  if (colors.empty()) RowsUpward(model, top, 0, visit);
  found.types.assign(colors.begin(), colors.end());
  return found;
}

std::vector<BallType> BoardQueries::FindBubbleTypeVecInViewLine(BoardContext& board) {
  LevelModel& model = board.levelModel();
  board.ResetBubbleState();
  // Rows are numbered from the ceiling down, so `low` is the upper edge of the searched band, held
  // at row 0 on a short board.
  int32_t low = std::max(0, board.mapRows - board.FREE_SPACE_LINE);
  std::vector<std::vector<IntCoord>> regions;
  RowsUpward(model, board.mapRows, low, [&](const IntCoord& cell, const TileModel& tile) {
    if (tile.IsUsed() || tile.isProcess) return;
    std::vector<IntCoord> region;
    if (model.IsUnicom(cell, low, board.mapRows, region)) regions.push_back(std::move(region));
  });
  HashSet<BallType> colors;
  for (const auto& region : regions) {
    for (const IntCoord& open : region) {
      model.Circles(open, 1, [&](const IntCoord& n) {
        const TileModel& tile = model.Tile(n);
        // Only the bottom line limits the neighbours, so a ball in the row just above `low` can
        // still add its colour.
        if (n.row > board.mapRows || !tile.IsUsed() || tile.HasAnyProperty({Property::eLaser, Property::eLamber})) return;
        AddColor(colors, tile.TypeId());
        AddColor(colors, tile.SecondColor());
      }, false);
    }
  }
  // Clears the marks again so that they do not leak into a later search.
  board.ResetBubbleState();
  return {colors.begin(), colors.end()};
}

void BoardQueries::FindDeleteBubble(BoardContext& board, const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) {
  board.ResetBubbleState();
  if (PropertyUtil::IsPropBall(type)) {
    coords.push_back(cell);
    return;
  }
  std::vector<IntCoord> group;
  board.levelModel().FindContactBubble(cell, ToInt(type), true, group);
  // The group is gathered apart because it counts only from three cells on; a pair leaves `coords`
  // as it was.
  if (group.size() >= 3) coords.insert(coords.end(), group.begin(), group.end());
}

void BoardQueries::FindSameColorBubble(const BoardContext& board, std::vector<IntCoord>& coords, BallType color) {
  const LevelModel& model = board.levelModel();
  BoardContext::RowPair rows = board.GetDestroyRows();
  // The second row is exclusive and both ends are held to the grid: rows -2 to 5 on a four-row
  // board visit 0 to 3.
  for (int32_t r = std::max(rows[0], 0); r < std::min(rows[1], model.RowCount()); ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      const TileModel& tile = model.Tile(r, c);
      if (tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide() && !tile.HasProperty(Property::eLamber) &&
          tile.SameColor(color)) {
        coords.emplace_back(r, c);
      }
    }
  }
}

void BoardQueries::FindDeleteBubbleByPropRainbow(const BoardContext& board, std::vector<IntCoord>& coords, const IntCoord& landing,
                                                 const engine::Vec2& landingPoint) {
  const LevelModel& model = board.levelModel();
  std::vector<IntCoord> near;
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    // The plain mirror shows no colour, so it cannot decide what the booster collects.
    bool colored = PropertyUtil::IsColorBall(tile.TypeId()) || (PropertyUtil::IsMirrorBall(tile.TypeId()) && tile.TypeId() != BallType::eMirror);
    if (tile.IsUsed() && colored && !tile.HasAnyProperty({Property::eLamber, Property::eUFO, Property::eLaser})) near.push_back(n);
  }, false);
  if (near.empty()) return;
  auto distance = [&](const IntCoord& c) { return engine::Vec2::Distance(board.layer.ConvertToLocalPosition(c), landingPoint); };
  IntCoord nearest = *std::min_element(near.begin(), near.end(), [&](const IntCoord& a, const IntCoord& b) { return distance(a) < distance(b); });
  // Added by itself because the sweep below may leave it out, for instance when its row lies
  // outside the destroy rows. When the sweep does find it, the cell is listed twice.
  coords.push_back(nearest);
  BallType type = model.Tile(nearest).TypeId();
  FindSameColorBubble(board, coords, PropertyUtil::IsMirrorBall(type) ? MirrorColor(type) : type);
}

int32_t BoardQueries::GetBubbleCountInLayer(const BoardContext& board) {
  const LevelModel& model = board.levelModel();
  const int32_t mapRows = board.mapRows;
  int32_t count = 0;
  // Laser cells count here, unlike in FindBubbleTypeVecInView.
  RowsUpward(model, mapRows, 0, [&](const IntCoord&, const TileModel& tile) {
    count += tile.IsUsed() && PropertyUtil::IsColorBall(tile.TypeId()) ? 1 : 0;
  });
  return count;
}

int32_t BoardQueries::GetBottomLine(const BoardContext& board) {
  const LevelModel& model = board.levelModel();
  // With mapRows 10 on a 20-row grid the search starts at row 12; if 12 and 11 are empty and 10 is
  // in use, the answer is 11.
  for (int32_t r = std::min(board.mapRows + 2, model.RowCount() - 1); r > 0; --r) {
    if (!model.IsEmpty(r)) return r + 1;
  }
  return 0;
}

int32_t BoardQueries::GetTagForLocation(const IntCoord& cell) {
  // Odd and even rows have separate bases, so their tags need not interleave. With a MAX_COL of
  // 11, cell (2, 3) gives 40000 + 22 + 3 = 40025 and cell (3, 4) gives 50000 + 27 + 4 = 50031.
  return cell.row % 2 != 0 ? B_TAG1 + cell.row * (LevelMeta::MAX_COL - 2) + cell.col : B_TAG + cell.row * LevelMeta::MAX_COL + cell.col;
}

}  // namespace qb
