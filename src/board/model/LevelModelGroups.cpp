// LevelModel: groups, rings and scans.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "engine/core/Log.h"

namespace qb {

namespace {
constexpr int kMaxRingRadius = 3;

bool IsBlockedForMatching(const TileModel& tile) {
  return tile.HasAnyProperty({Property::eBlock, Property::eLamber, Property::eLaser, Property::eIronChains}) ||
         tile.IsFlipClose() || tile.HasProperty(Property::eMask, 1) || tile.IsCloakHide();
}

bool FollowsColor(const TileModel& tile, int32_t ctype) { return ctype == -1 || (!tile.IsFlipClose() && tile.SameColor(ToBallType(ctype))); }

void RemoveIgnored(const HashSet<IntCoord>& ignores, std::vector<IntCoord>& coords) {
  if (ignores.empty()) return;
  std::erase_if(coords, [&](const IntCoord& c) { return ignores.contains(c); });
}

// The falling detection's cell test: a ball on the grid not yet in a group. A row's open cells
// are read into a bit mask the first time a search reaches the row, and a cell let in leaves the
// mask as its tile is marked processed; so trying a neighbour is a bit test, and a cell's frame
// names at once the neighbours still open (a closed cell never opens within a search). A walk
// moves a row at a time, so the rows read are one run, grown at its ends. The masks are shared:
// one search at a time, as the walk that uses them.
class OpenBalls {
 public:
  explicit OpenBalls(const LevelModel& model) : model_(model) {}
  bool operator()(const IntCoord& cell) {
    Cover(cell.row);
    uint16_t& open = Row(cell.row);
    auto bit = static_cast<uint16_t>(1u << (cell.col + 1));
    if ((open & bit) == 0) return false;
    open &= static_cast<uint16_t>(~bit);
    return true;
  }
  // The cell's open neighbours, one bit each in the order of the neighbour tables: on an even
  // row (-1,-1) (-1,0) (0,-1) (0,1) (1,-1) (1,0), on an odd row the rows above and below one
  // column further right. Spelled out rather than read from the tables, which costs the search
  // that drops nothing a sixth of its time; the group tests hold the two together.
  uint32_t Candidates(const IntCoord& cell) {
    Cover(cell.row - 1);
    Cover(cell.row + 1);
    return StillOpen(cell);
  }
  // The same for a cell whose candidates were taken before: its rows are read already.
  uint32_t StillOpen(const IntCoord& cell) const {
    auto c = static_cast<uint32_t>(cell.col);
    uint32_t aside = c + (cell.row % 2 != 0 ? 1 : 0);
    uint32_t above = Row(cell.row - 1), same = Row(cell.row), below = Row(cell.row + 1);
    return ((above >> aside) & 3) | ((same >> c) & 1) << 2 | ((same >> (c + 2)) & 1) << 3 | ((below >> aside) & 3) << 4;
  }

 private:
  // A row's mask holds its columns one place up, so that the border columns on either side are
  // bits too, always clear; the rows just beyond the grid, above and below, are clear masks.
  static uint16_t& Row(int32_t row) { return open_[static_cast<size_t>(row + 1)]; }
  void Cover(int32_t row) {
    if (first_ > last_) {
      first_ = last_ = row;
      Row(row) = Read(row);
      return;
    }
    for (; row < first_; --first_) Row(first_ - 1) = Read(first_ - 1);
    for (; row > last_; ++last_) Row(last_ + 1) = Read(last_ + 1);
  }
  uint16_t Read(int32_t row) const {
    uint16_t open = 0;
    if (row < 0 || row >= model_.RowCount()) return open;
    for (int32_t c = 0; c < model_.ColumnCount(row); ++c) {
      const TileModel& tile = model_.Tile(row, c);
      if (!tile.isProcess && tile.IsUsed()) open |= static_cast<uint16_t>(1u << (c + 1));
    }
    return open;
  }

  static_assert(LevelMeta::MAX_COL + 2 <= 16, "a row and its border columns fit one mask");
  const LevelModel& model_;
  // The rows read in this search, first to last (none while first is past last).
  int32_t first_ = 1;
  int32_t last_ = 0;
  // Rows -1 to MAX_ROW: the searched cells' rows and the ones beside them.
  static inline std::array<uint16_t, LevelMeta::MAX_ROW + 2> open_{};
};
}  // namespace

bool LevelModel::IsUsedAt(const IntCoord& coord) const {
  const TileModel* tile = TileAt(coord);
  return tile != nullptr && tile->IsUsed();
}

void LevelModel::FindContactBubble(const IntCoord& beginCoord, int32_t ctype, bool isMatch, std::vector<IntCoord>& ou) {
  ou.push_back(beginCoord);
  if (TileModel* begin = TileAt(beginCoord)) begin->isProcess = true;
  for (const IntCoord& offset : NeibourCoords(beginCoord.row, 1)) {
    IntCoord n = beginCoord + offset;
    const TileModel* tile = TileAt(n);
    if (tile == nullptr || !tile->IsUsed()) continue;
    // Slime holds back only the first ring; cells reached further out may carry it.
    if (isMatch && (IsBlockedForMatching(*tile) || tile->HasProperty(Property::eSlime))) continue;
    if (FollowsColor(*tile, ctype)) Dfs(n, FindMode::eBall, ctype, isMatch, ou);
  }
}

bool LevelModel::AcceptsInGroup(const IntCoord& coord, FindMode mode, int32_t ctype, bool isMatch) const {
  const TileModel* tile = TileAt(coord);
  if (tile == nullptr || tile->isProcess || !tile->IsUsed()) return false;
  if (isMatch && IsBlockedForMatching(*tile)) return false;
  if (mode == FindMode::eProperty) return tile->HasProperty(static_cast<Property>(ctype));
  return FollowsColor(*tile, ctype);
}

void LevelModel::Dfs(const IntCoord& coord, FindMode dfsMode, int32_t ctype, bool isMatch, std::vector<IntCoord>& ou) {
  // Any ball, outside match mode, is the falling detection's search over the whole board every
  // frame: its test is the cell's own marks alone.
  if (dfsMode == FindMode::eBall && ctype == -1 && !isMatch) {
    if (IsValidCoord(coord)) Flood(coord, ou, OpenBalls(*this));
    return;
  }
  Flood(coord, ou, [&](const IntCoord& n) { return AcceptsInGroup(n, dfsMode, ctype, isMatch); });
}

template <class Accepts>
void LevelModel::Flood(const IntCoord& coord, std::vector<IntCoord>& ou, Accepts accepts) {
  // Each frame is a cell and its neighbours still to try; a neighbour is tested only when its
  // turn comes, after the groups of earlier neighbours are done, as a recursion would.
  struct Frame {
    IntCoord cell;
    const IntCoord* offsets;
    uint32_t candidates;  // the neighbours still to try, a bit each in table order
  };
  // A test that knows which neighbours are closed already names the others; any other test
  // tries all six.
  auto frameOf = [this, &accepts](const IntCoord& cell) {
    const std::vector<IntCoord>& offsets = NeibourCoords(cell.row, 1);
    uint32_t candidates = (1u << offsets.size()) - 1;
    if constexpr (requires { accepts.Candidates(cell); }) candidates = accepts.Candidates(cell);
    return Frame{cell, offsets.data(), candidates};
  };
  if (!accepts(coord)) return;
  ou.push_back(coord);
  Tile(coord).isProcess = true;
  // Kept between searches (nothing here calls out, so none runs inside another): the falling
  // detection makes hundreds of them a frame.
  static std::vector<Frame> stack;
  stack.assign(1, frameOf(coord));
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.candidates == 0) {
      stack.pop_back();
      // The frame resumed drops the neighbours that the walk from its last one took, when the
      // test can name them, rather than trying each in turn.
      if constexpr (requires { accepts.StillOpen(coord); }) {
        if (!stack.empty()) stack.back().candidates &= accepts.StillOpen(stack.back().cell);
      }
      continue;
    }
    IntCoord n = top.cell + top.offsets[std::countr_zero(top.candidates)];
    top.candidates &= top.candidates - 1;
    if (!accepts(n)) continue;
    ou.push_back(n);
    Tile(n).isProcess = true;
    stack.push_back(frameOf(n));
  }
}

bool LevelModel::IsUnicom(const IntCoord& pos, int32_t minRow, int32_t maxRow, std::vector<IntCoord>& unicomPos) {
  maxRow = std::min(maxRow, RowCount() - 1);
  size_t first = unicomPos.size();
  std::vector<IntCoord> stack{pos};
  if (TileModel* start = TileAt(pos)) start->isProcess = true;
  while (!stack.empty()) {
    IntCoord t = stack.back();
    stack.pop_back();
    unicomPos.push_back(t);
    for (const IntCoord& offset : NeibourCoords(t.row, 1)) {
      IntCoord n = t + offset;
      if (n.row < minRow || n.row > maxRow) continue;
      TileModel* tile = TileAt(n);
      if (tile == nullptr || tile->IsUsed() || tile->isProcess) continue;
      tile->isProcess = true;
      stack.push_back(n);
    }
  }
  bool reached = std::any_of(unicomPos.begin() + static_cast<std::ptrdiff_t>(first), unicomPos.end(),
                             [maxRow](const IntCoord& c) { return c.row == maxRow; });
  if (!reached) unicomPos.clear();
  return reached;
}

void LevelModel::Circles(const IntCoord& location, int32_t radius, const Each& each, bool solid) const {
  if (radius <= 0) return;
  if (radius > kMaxRingRadius) {
    engine::Log::Error("LevelModel::Circles: no ring of radius {} (at most {}); nothing delivered", radius, kMaxRingRadius);
    return;
  }
  // The ring table itself, in its order, rather than IntCoord::Circles's copy of each ring.
  const auto& rings = IntCoord::CIRCLES[static_cast<size_t>(location.Parity())];
  for (int32_t r = radius; r >= 1 && (r == radius || solid); --r) {
    for (const IntCoord& offset : rings[static_cast<size_t>(r - 1)]) {
      IntCoord cell = location + offset;
      if (IsValidCoord(cell)) each(cell);
    }
  }
}

void LevelModel::Circles(const IntCoord& location, int32_t radius, std::vector<IntCoord>& locations, const IntCoord::Filter& filter,
                         bool solid) const {
  Circles(location, radius, [&](const IntCoord& c) {
    if (!filter || filter(c)) locations.push_back(c);
  }, solid);
}

void LevelModel::Circles(const IntCoord& location, int32_t radius, HashSet<IntCoord>& set, const IntCoord::Filter& filter,
                         bool solid) const {
  Circles(location, radius, [&](const IntCoord& c) {
    if (!filter || filter(c)) set.insert(c);
  }, solid);
}

int32_t LevelModel::Circles_Count(const IntCoord& location, int32_t radius, const IntCoord::Filter& filter, bool solid) const {
  int32_t count = 0;
  Circles(location, radius, [&](const IntCoord& c) { count += !filter || filter(c) ? 1 : 0; }, solid);
  return count;
}

void LevelModel::FindBubbleIntCoord(BallType p, std::vector<IntCoord>& coords) const { FindBubbleIntCoord(p, coords, {0, RowCount()}); }

void LevelModel::FindBubbleIntCoord(BallType p, std::vector<IntCoord>& coords, const Rows& rows) const {
  for (int r = std::max(rows[0], 0); r < std::min(rows[1], RowCount()); ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      if (tiles[r][c].IsUsed() && tiles[r][c].IsBall(p)) coords.emplace_back(r, c);
    }
  }
}

void LevelModel::FindBubbleIntCoord(Property p, std::vector<IntCoord>& coords) const {
  for (int r = 0; r < RowCount(); ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      if (tiles[r][c].HasProperty(p) && !tiles[r][c].IsFlipClose()) coords.emplace_back(r, c);
    }
  }
}

void LevelModel::AppendNeighbours(const IntCoord& pos, const std::function<bool(const TileModel&)>& match,
                                  std::vector<IntCoord>& coords) const {
  for (const IntCoord& offset : NeibourCoords(pos.row, 1)) {
    IntCoord n = pos + offset;
    const TileModel* tile = TileAt(n);
    if (tile != nullptr && match(*tile)) coords.push_back(n);
  }
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, BallType type, std::vector<IntCoord>& coords) const {
  FindIntCoordOfTheBubbleAround(pos, type, {}, coords);
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, BallType type, const HashSet<IntCoord>& ignores,
                                               std::vector<IntCoord>& coords) const {
  AppendNeighbours(pos, [type](const TileModel& t) { return t.IsEqual(type); }, coords);
  RemoveIgnored(ignores, coords);
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, Property p, std::vector<IntCoord>& coords) const {
  FindIntCoordOfTheBubbleAround(pos, std::span(&p, 1), {}, coords);
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, Property p, const HashSet<IntCoord>& ignores,
                                               std::vector<IntCoord>& coords) const {
  FindIntCoordOfTheBubbleAround(pos, std::span(&p, 1), ignores, coords);
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, std::span<const Property> ps, std::vector<IntCoord>& coords) const {
  FindIntCoordOfTheBubbleAround(pos, ps, {}, coords);
}

void LevelModel::FindIntCoordOfTheBubbleAround(const IntCoord& pos, std::span<const Property> ps, const HashSet<IntCoord>& ignores,
                                               std::vector<IntCoord>& coords) const {
  AppendNeighbours(pos, [ps](const TileModel& t) { return t.HasAnyProperty(ps); }, coords);
  RemoveIgnored(ignores, coords);
}

bool LevelModel::HasAnyBall(const HashSet<BallType>& set) const {
  for (int r = 0; r < RowCount(); ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      const TileModel& tile = tiles[r][c];
      if (tile.IsUsed() && !tile.HasProperty(Property::eLaser) && set.contains(tile.TypeId())) return true;
    }
  }
  return false;
}

bool LevelModel::HasNormalColorBall() const {
  return HasAnyBall({BallType::eDarkBlue, BallType::ePurple, BallType::eLightBlue, BallType::eYellw, BallType::eGreen, BallType::eRed});
}

}  // namespace qb
