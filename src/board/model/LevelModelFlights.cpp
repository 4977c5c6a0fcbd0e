// LevelModel: flight destinations and the gold and lightning paths.
#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace qb {

namespace {
// Chooses landing cells for flying balls and UFOs, and traces the cell paths that gold and
// lightning follow. The two ball flights and the UFO flight share one banded search: each supplies
// a test for a single cell, and the search decides which rows are tried first and picks among the
// matches. Only the ball flights write to the tiles; the UFO, gold and lightning methods just
// append cells to the caller's list. The banded search and the lightning ties draw from the
// level's own random stream, so adding or dropping a draw there shifts every later random choice
// of the level.
constexpr std::array<Property, 3> kFlyingCovers{Property::eFly, Property::eBat, Property::eGoldFly};
constexpr std::array<Property, 2> kUfoCarriers{Property::eFly, Property::eGoldFly};
// A lightning ball under one of these loses its priority in FindLightningPath but can still be
// picked as an ordinary ball.
constexpr std::array<Property, 9> kLightningCovers{Property::eLamber, Property::eUFO, Property::eLock, Property::eSlime, Property::eIronLock,
                                                   Property::eIronChains, Property::eIronLockOld, Property::eWater, Property::eIce};

bool Contains(const std::vector<IntCoord>& list, const IntCoord& cell) { return std::find(list.begin(), list.end(), cell) != list.end(); }

// Support found around a candidate cell: any, and any that is not itself in flight.
struct Support {
  bool any = false;
  bool solid = false;
  void Add(bool isSolid) {
    any = true;
    solid = solid || isSolid;
  }
  // The stable pass insists on support that is not in flight; the second pass accepts either kind.
  bool Enough(bool stable) const { return stable ? solid : any; }
};
}  // namespace

// Every band is tried with the strict test before any band gets the loose one, so a distant stable
// cell beats a near unstable one. With top 7 and step 3 the bands are rows 7-5, 4-2 and 1-0.
void LevelModel::FindInBands(int32_t first, int32_t top, int32_t step, const FlightTest& test, std::vector<IntCoord>& found) const {
  for (bool stable : {true, false}) {
    for (int32_t c = top; c > first; c -= step) {
      // Rows from the band's bottom up to its top, each row's cells left to right.
      for (int32_t r = std::min(c, RowCount() - 1); r >= std::max(c - step, -1) + 1; --r) {
        for (int32_t col = 0; col < ColumnCount(r); ++col) {
          if (test({r, col}, stable)) found.emplace_back(r, col);
        }
      }
      // Stopping at the first band with a match keeps all candidates within one band.
      if (!found.empty()) return;
    }
  }
}

IntCoord LevelModel::BandedSearch(int32_t top, int32_t bottom, int32_t row, int32_t step, const FlightTest& test) {
  // A step of 0 would keep the band loop from ever advancing, and a negative one would move it
  // away from its end.
  if (step < 1) {
    engine::Log::Error("LevelModel: a flight search band of {} rows; searching row by row", step);
    step = 1;
  }
  std::vector<IntCoord> found;
  FindInBands(-1, top, step, test, found);
  if (found.empty()) FindInBands(bottom, row - 1, step, test, found);
  if (found.empty()) return IntCoord::NPOS;
  // A lone candidate is taken without a shuffle, leaving the random stream untouched.
  if (found.size() >= 2) rand.Shuffle(found);
  return found.front();
}

IntCoord LevelModel::FlyDestination(const IntCoord& coord, int32_t row, int32_t step) {
  return BandedSearch(coord.row, coord.row, row, step, [this, &coord](const IntCoord& cell, bool stable) {
    const TileModel& tile = Tile(cell);
    // Visited marks left by an earlier search also rule a cell out, so stale marks change the
    // result.
    if (tile.IsUsed() || tile.isDropping || tile.isProcess) return false;
    if (cell.row == 0) return true;
    Support support;
    Circles(cell, 1, [&](const IntCoord& n) {
      // The flyer is about to leave coord, so it cannot hold up its own landing cell.
      if (n == coord) return;
      const TileModel& t = Tile(n);
      if (!t.isDropping) {
        if (t.IsUsed()) support.Add(true);
      } else if (t.HasAnyProperty(kFlyingCovers)) {
        support.Add(false);
      } else if (!stable && t.HasAnyTag(kFlyingCovers)) {
        support.Add(false);
      }
    }, false);
    return support.Enough(stable);
  });
}

void LevelModel::TryFly(std::vector<IntCoord>& coords, const IntCoord& coord, int32_t row, int32_t step) {
  IntCoord destination = FlyDestination(coord, row, step);
  if (destination == IntCoord::NPOS) return;
  coords.push_back(destination);
  // The ball has to be copied to its destination before the source is reset, or its data would be
  // lost.
  Tile(destination).Init(Tile(coord));
  Tile(coord).Reset();
}

void LevelModel::TryFlyWithTile(std::vector<IntCoord>& coords, const TileModel& tile, const IntCoord& coord, int32_t row, int32_t step) {
  IntCoord destination = FlyDestination(coord, row, step);
  if (destination == IntCoord::NPOS) return;
  coords.push_back(destination);
  Tile(destination).Init(tile);
}

void LevelModel::TryUFOFly(std::vector<IntCoord>& coords, const IntCoord& location, int32_t row, int32_t step) {
  auto nearUfo = [this, &location](const IntCoord& cell) {
    bool near = false;
    Circles(cell, 1, [&](const IntCoord& n) {
      const TileModel& t = Tile(n);
      near = near || (n != location && (t.HasAnyProperty({Property::eUFO, Property::eUFOSite}) || t.HasTag(Property::eUFO)));
    }, false);
    return near;
  };
  // Starting no higher than row `step` gives a UFO near the top a full first band: at row 2 with
  // step 6, rows 6 to 1 are tried first, then row 0.
  IntCoord destination = BandedSearch(std::max(location.row, step), location.row, row, step, [&](const IntCoord& cell, bool stable) {
    const TileModel& tile = Tile(cell);
    if (tile.IsUsed() || cell == location || tile.HasTag(Property::eUFO) || nearUfo(cell)) return false;
    if (cell.row == 0) return true;
    Support support;
    // Support may be up to two steps away, and an empty cell of row 0 counts as solid, so the top
    // edge itself can hold a UFO.
    Circles(cell, 2, [&](const IntCoord& n) {
      const TileModel& t = Tile(n);
      if (!stable && t.HasTag(Property::eUFO)) {
        support.Add(true);
      } else if (!t.IsUsed()) {
        if (n.row == 0) support.Add(true);
      } else if (!t.isDropping) {
        support.Add(true);
      } else if (t.HasAnyProperty(kUfoCarriers)) {
        support.Add(false);
      }
    }, true);
    return support.Enough(stable);
  });
  if (destination != IntCoord::NPOS) coords.push_back(destination);
}

// Breadth-first search through empty cells, kept layer by layer so that the path can be traced
// back. Only rows[1] limits it; rows[0] is not read. The target row is the topmost one reached,
// even if that lies below the start.
void LevelModel::FindGoldFlyPath(std::vector<IntCoord>& coords, const IntCoord& coord, const Rows& rows) const {
  struct Entry {
    // Index of the preceding cell in the layer before this one.
    size_t parent;
    IntCoord cell;
  };
  std::vector<std::vector<Entry>> layers{{{0, coord}}};
  HashSet<IntCoord> seen{coord};
  HashSet<IntCoord> finish;
  int32_t finishRow = 0;
  while (true) {
    std::vector<Entry> next;
    const std::vector<Entry>& last = layers.back();
    for (size_t i = 0; i < last.size(); ++i) {
      Circles(last[i].cell, 1, [&](const IntCoord& c) {
        if (c.row > rows[1] || seen.contains(c) || Tile(c).IsUsed()) return;
        seen.insert(c);
        next.push_back({i, c});
        if (finish.empty() || c.row == finishRow) {
          // `finish` holds just the reached cells of the topmost row so far: reaching rows 5, 4, 4
          // drops the first and keeps the other two.
          finish.insert(c);
          finishRow = c.row;
        } else if (c.row < finishRow) {
          finish.clear();
          finish.insert(c);
          finishRow = c.row;
        }
      }, false);
    }
    if (next.empty()) break;
    layers.push_back(std::move(next));
  }
  // The deepest layer holding a finish cell; layer 0 (the start) never does.
  while (!layers.empty()) {
    // Filtering shifts indices only in the layer examined; the shallower layers that `parent`
    // points into stay intact.
    std::erase_if(layers.back(), [&](const Entry& e) { return !finish.contains(e.cell); });
    if (!layers.back().empty()) break;
    layers.pop_back();
  }
  if (layers.empty()) return;
  const std::vector<Entry>& destinations = layers.back();
  // This draw comes from the engine's generator, so the level's stream does not advance.
  size_t chosen = destinations.size() > 1 ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(destinations.size()) - 1)) : 0;
  std::vector<IntCoord> path;
  for (size_t layer = layers.size() - 1; layer > 0; --layer) {
    const Entry& entry = layers[layer][chosen];
    path.push_back(entry.cell);
    chosen = entry.parent;
  }
  // The trace runs from destination to start, so it is appended in reverse; layer 0, the start, is
  // left out.
  coords.insert(coords.end(), path.rbegin(), path.rend());
}

void LevelModel::FindLightningPath(std::vector<IntCoord>& coords, const Rows& rows, const std::vector<IntCoord>& collisions) {
  // The limit is five cells in all, counting those passed in; an empty list stays empty.
  while (!coords.empty() && coords.size() <= 4) {
    std::vector<IntCoord> candidates;
    std::vector<IntCoord> lightnings;
    Circles(coords.back(), 1, [&](const IntCoord& n) {
      const TileModel& t = Tile(n);
      if (n.row < rows[0] || n.row > rows[1] || Contains(coords, n) || Contains(collisions, n) || !t.IsUsed() || t.isDropping) return;
      if (t.IsBall(BallType::eLightning) && !t.HasAnyProperty(kLightningCovers)) {
        lightnings.push_back(n);
      } else {
        candidates.push_back(n);
      }
    }, false);
    // Uncovered lightning balls displace all other candidates.
    if (!lightnings.empty()) candidates = std::move(lightnings);
    if (candidates.empty()) return;
    IntCoord taken = candidates.front();
    if (candidates.size() > 1) {
      std::sort(candidates.begin(), candidates.end());
      taken = candidates[0];
      // Weights matter only when the first two sorted candidates share a row; otherwise the first
      // wins, and a third is never considered.
      if (candidates[0].row == candidates[1].row) {
        int32_t w0 = WightForLightingPath(candidates[0]);
        int32_t w1 = WightForLightingPath(candidates[1]);
        // The random draw happens only on equal weights, since the comparison short-circuits.
        if (w1 > w0 || (w1 == w0 && rand.Random() % 2 != 0)) taken = candidates[1];
      }
    }
    coords.push_back(taken);
  }
}

// Ranges from 0 to 3: 0 for a cell that is off the grid, empty or not destroyable, 1 for a bare
// colour ball, 2 for a protected one, 3 for a protected ball of another kind.
int32_t LevelModel::WightForLightingPath(const IntCoord& location) const {
  const TileModel* tile = TileAt(location);
  if (tile == nullptr || !tile->IsUsed() || !tile->CanDestroyByProp()) return 0;
  return 1 + (PropertyUtil::IsColorBall(tile->TypeId()) ? 0 : 1) + (tile->HasProtectorProperty() ? 1 : 0);
}

// Degrees, positive for the upward directions and negative for the downward ones; any direction
// without a case gives 0.
float LevelModel::AngleWithXAxis(BallAlignement a) {
  switch (a) {
    case BallAlignement::kLeft: return 180;
    case BallAlignement::kLeftTop: return 120;
    case BallAlignement::kRightTop: return 60;
    case BallAlignement::kRightBottom: return -60;
    case BallAlignement::kLeftBottom: return -120;
    default: return 0;
  }
}

}  // namespace qb
