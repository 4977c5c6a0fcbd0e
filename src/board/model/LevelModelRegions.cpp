// LevelModel: effect regions and the small board changes of cover kinds.
#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "foundation/ListExtend.h"

namespace qb {

namespace {
// FindRayRangeBubble tests the flags in this order, so a direction with several bits gives the
// centre cell first, then each side's ray in turn.
constexpr std::array<BallAlignement, 7> kRayOrder{BallAlignement::kCenter, BallAlignement::kLeft, BallAlignement::kLeftTop,
                                                  BallAlignement::kRightTop, BallAlignement::kRight, BallAlignement::kRightBottom,
                                                  BallAlignement::kLeftBottom};
// The cannon, archery and dye cannon searches index this array with an offset between ball kinds,
// so its order must match the order of those kinds.
constexpr std::array<BallAlignement, 6> kSides{BallAlignement::kLeft, BallAlignement::kLeftTop, BallAlignement::kRightTop,
                                               BallAlignement::kRight, BallAlignement::kRightBottom, BallAlignement::kLeftBottom};

bool Has(BallAlignement set, BallAlignement flag) { return (set & flag) != BallAlignement::kNone; }

bool IsMaskedOrLamber(const TileModel& tile) { return tile.HasAnyProperty({Property::eMask, Property::eLamber}); }

bool IsDyeable(const TileModel& tile) {
  BallType type = tile.TypeId();
  return PropertyUtil::IsColorBall(type) || PropertyUtil::IsInkpotBall(type) || PropertyUtil::IsDyeCannonBall(type);
}
}  // namespace

// Any `range` other than 1 uses the wider neighbour set. Unused cells count only on request, and
// cells that are dropping are left out. Matches are added after whatever `coords` already holds.
void LevelModel::FindBombRangeBubble(const IntCoord& coord, int32_t range, std::vector<IntCoord>& coords, bool containsUnused) const {
  for (const IntCoord& offset : NeibourCoords(coord.row, range == 1 ? 1 : 2)) {
    IntCoord cell = coord + offset;
    const TileModel* tile = TileAt(cell);
    if (tile == nullptr) continue;
    bool used = tile->IsUsed();
    if ((!used && containsUnused) || (used && !tile->isDropping && tile->CanDestroyByProp())) coords.push_back(cell);
  }
}

void LevelModel::FindRayRangeBubble(const IntCoord& coord, BallAlignement direction, const Rows& rows, std::vector<IntCoord>& coords,
                                    bool containsUnused) const {
  for (BallAlignement flag : kRayOrder) {
    if (Has(direction, flag)) AppendRay(coord, flag, rows, coords, containsUnused);
  }
}

// Walks from the cell beside `coord` in one direction and adds the matching cells nearest first. A
// cell that doesn't match is skipped and does not stop the ray.
void LevelModel::AppendRay(const IntCoord& coord, BallAlignement direction, const Rows& rows, std::vector<IntCoord>& coords,
                           bool containsUnused) const {
  if (direction == BallAlignement::kCenter) {
    coords.push_back(coord);
    return;
  }
  bool up = direction == BallAlignement::kLeftTop || direction == BallAlignement::kRightTop;
  bool down = direction == BallAlignement::kRightBottom || direction == BallAlignement::kLeftBottom;
  // `rows` holds the first and last row of the band, and only slanted rays are held to it. One
  // that starts on or past the edge it heads for has no cell to reach.
  if ((up && coord.row <= rows[0]) || (down && coord.row >= rows[1])) return;
  // Side rays stay in the row; slanted rays end at the band's edge row or the grid's last row.
  int32_t firstRow = up ? rows[0] : coord.row;
  // The band may reach below the grid: with rows[1] = 12 and 10 rows, the last row is min(12, 9) =
  // 9.
  int32_t lastRow = down ? std::min(rows[1], RowCount() - 1) : coord.row;
  for (IntCoord cell = coord.Branch(direction); cell.row >= firstRow && cell.row <= lastRow && IsValidCoord(cell);
       cell = cell.Branch(direction)) {
    const TileModel& tile = Tile(cell);
    bool used = tile.IsUsed();
    // A mask or lamber is tested first, so such a cell is hit even where CanDestroyByProp refuses
    // it, for example when iron chains lie on it too.
    if ((used && (IsMaskedOrLamber(tile) || tile.CanDestroyByProp())) || (!used && containsUnused)) coords.push_back(cell);
  }
}

void LevelModel::FindArcheryRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows,
                                        bool containsUnused) const {
  if (!PropertyUtil::IsArcheryBall(type)) return;
  // The remainder by 4 keeps to the first four sides, so an archery ray runs left, left top, right
  // top or right and never downwards. An offset of 5 gives entry 1, left top.
  AppendRay(coord, kSides[static_cast<size_t>((ToInt(type) - ToInt(BallType::eArcheryLeftClockwise)) % 4)], rows, coords, containsUnused);
}

void LevelModel::FindCannonRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows,
                                       bool containsUnused) const {
  if (!PropertyUtil::IsCannonBall(type)) return;
  // The offset is the side itself, so the six cannon kinds must stay consecutive and in the order
  // of kSides.
  AppendRay(coord, kSides[static_cast<size_t>(ToInt(type) - ToInt(BallType::eCannonLeft))], rows, coords, containsUnused);
}

void LevelModel::FindDyeCannonRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows) const {
  int32_t d = ToInt(type) - ToInt(BallType::eDyeCannonBlueLeft);
  // A negative offset would leave a negative remainder, which becomes a huge index when cast to
  // size_t.
  if (d < 0 || !PropertyUtil::IsDyeCannonBall(type)) return;
  // Every sixth kind shares a side: offset 8 gives entry 2, right top. Unlike AppendRay, this run
  // takes cells whatever they hold, applies the band to side rays too and leaves out row rows[1].
  std::vector<IntCoord> run = coord.Branchs(kSides[static_cast<size_t>(d % 6)], [&](const IntCoord& c) {
    return c.col >= 0 && c.row >= rows[0] && c.row < rows[1] && IsValidCoord(c);
  });
  coords.insert(coords.end(), run.begin(), run.end());
}

// Reads the row without checking it, so callers test the coordinate with IsValidCoord first.
void LevelModel::AppendRowOthers(const IntCoord& coord, std::vector<IntCoord>& coords, bool containsUnused) const {
  for (int32_t c = 0; c < ColumnCount(coord.row); ++c) {
    if (c == coord.col) continue;
    const TileModel& tile = Tile(coord.row, c);
    bool used = tile.IsUsed();
    if ((!used && containsUnused) || (used && tile.CanDestroyByProp())) coords.emplace_back(coord.row, c);
  }
}

void LevelModel::FindHorizontalBombRegion(const IntCoord& coord, std::vector<IntCoord>& coords, bool containsUnused) const {
  if (!IsValidCoord(coord)) return;
  AppendRowOthers(coord, coords, containsUnused);
  // The whole list is sorted, including entries the caller had put in before the call.
  IntCoord::SortByDistance(coords, coord);
}

void LevelModel::FindHexagonalBombRegion(const IntCoord& coord, const Rows& rows, std::vector<IntCoord>& coords, bool containsUnused) const {
  for (int32_t radius = 1; radius <= 3; ++radius) {
    for (const IntCoord& cell : coord.Flakes(radius)) {
      if (!IsValidCoord(cell) || cell.row < rows[0] || cell.row > rows[1]) continue;
      const TileModel& tile = Tile(cell);
      if (!tile.IsUsed()) {
        if (containsUnused) coords.push_back(cell);
      } else if (IsMaskedOrLamber(tile)) {
        // A masked or lamber cell is listed twice on purpose of the count, so `coords` can hold
        // duplicates and its size is not the number of cells.
        coords.insert(coords.end(), 2, cell);
      } else if (tile.CanDestroyByProp()) {
        coords.push_back(cell);
      }
    }
  }
}

void LevelModel::FindPropLightingRangeBubble(const IntCoord& coord, std::vector<IntCoord>& coords) const {
  if (IsValidCoord(coord)) AppendRowOthers(coord, coords, false);
}

// Collects the cells within two rings that can take a dye. The inner ring comes first, and a cell
// must pass both the cover tests and IsDyeable.
void LevelModel::FindInkpotRangeBubble(std::vector<IntCoord>& coords, const IntCoord& coord) const {
  for (int32_t radius = 1; radius <= 2; ++radius) {
    for (const IntCoord& cell : coord.Circles(radius)) {
      const TileModel* tile = TileAt(cell);
      if (tile != nullptr && tile->IsUsed() && !tile->isDropping && !tile->IsFlipClose() && !tile->IsCloakHide() &&
          !tile->HasAnyProperty({Property::eLaser, Property::eLamber, Property::eUFO}) && IsDyeable(*tile)) {
        coords.push_back(cell);
      }
    }
  }
}

// Puts ice on at most two random neighbours of `pos`, passing over those listed in `bubbles`.
// HasAbove includes ice, so a cell that is already frozen is not picked again.
void LevelModel::IceSpread(std::vector<IntCoord>& coords, const IntCoord& pos, const std::vector<IntCoord>* bubbles) {
  Circles(pos, 1, coords, [&](const IntCoord& c) {
    const TileModel& tile = Tile(c);
    bool listed = bubbles != nullptr && std::find(bubbles->begin(), bubbles->end(), c) != bubbles->end();
    return tile.IsUsed() && !tile.isDropping && !tile.HasAbove() && !tile.IsFlipClose() && !tile.IsCloakHide() &&
           !tile.HasProperty(Property::eUFO) && !listed && (PropertyUtil::IsColorBall(tile.TypeId()) || tile.IsBall(BallType::eGrey));
  }, false);
  // The shuffle must come before the cut, or the same first two cells would win each time. With
  // fewer than two candidates `rand` is not used.
  if (coords.size() > 1) rand.Shuffle(coords);
  if (coords.size() > 2) ListExtend::Resize(coords, 2);
  for (const IntCoord& cell : coords) {
    if (TileModel* tile = TileAt(cell)) tile->SetProperty(Property::eIce, 1);
  }
}

void LevelModel::Countdown(const IntCoord& pos, const std::function<void(const IntCoord&, int32_t)>& callback) {
  TileModel* tile = TileAt(pos);
  if (tile == nullptr) return;
  int32_t before = tile->PropertyValue(Property::eCountdown);
  // A value of 3 becomes 2. Both 1 and 0 end at 0, and the test on `before` then turns the cell
  // into a rock.
  int32_t after = std::max(before, 1) - 1;
  tile->SetProperty(Property::eCountdown, after);
  if (before < 2) {
    // The clearing comes first because byte 0 is the ball type: filling after SetTypeId would wipe
    // out the rock.
    tile->property->fill(0);
    tile->SetTypeId(BallType::eRock);
  }
  if (callback) callback(pos, after);
}

// A neighbour belongs to this core when its stored direction equals the direction from `core` to
// it. Arms of another core nearby point elsewhere and are left out.
void LevelModel::CobwebCoreDeath(std::vector<IntCoord>& coords, const IntCoord& core) const {
  Circles(core, 1, coords, [&](const IntCoord& c) {
    const TileModel& tile = Tile(c);
    return tile.IsUsed() && tile.HasProperty(Property::eCobweb) && tile.CobwebAlignment() == core.Alignement(c);
  }, false);
}

// True when at least one used neighbour has a cobweb whose direction leads away from `cell`.
// Without cobwebs around it the answer is false.
bool LevelModel::CobwebCoreFloating(const IntCoord& cell) const {
  bool anyArm = false;
  bool pointsAway = false;
  Circles(cell, 1, [&](const IntCoord& n) {
    const TileModel& tile = Tile(n);
    if (!tile.IsUsed() || !tile.HasProperty(Property::eCobweb)) return;
    anyArm = true;
    pointsAway = pointsAway || tile.CobwebAlignment() == cell.Alignement(n);
  }, false);
  return anyArm && pointsAway;
}

}  // namespace qb
