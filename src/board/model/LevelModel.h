#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/FindMode.h"
#include "board/model/IntCoord.h"
#include "board/model/LevelMeta.h"
#include "board/model/TileModel.h"
#include "foundation/HashSet.h"
#include "foundation/RandomCustom.h"

namespace qb {

// The board of the level being played: a fixed 100 x 11 grid of cells built from a LevelMeta,
// the level's counters, the neighbour tables, the colours the level plays with and the level's
// own random stream, from which every random choice of the rules is drawn (the order of draws
// is part of the behaviour). Building resolves the level's placeholder balls.
//
// The queries append to a list the caller passes and never clear it first; they visit cells in
// fixed orders (neighbour tables, ring tables, row-major scans) that later delays and scores
// depend on. The two searches set visited marks (TileModel::isProcess) and leave them set:
// whoever starts a search clears the marks. Cells outside the 100 x 11 grid count as empty.
class LevelModel {
 public:
  // A band of rows [first, last]; each query says whether the last row is included.
  using Rows = std::array<int32_t, 2>;
  using Each = std::function<void(const IntCoord&)>;

  // Seeded with the current Unix time in seconds.
  explicit LevelModel(const LevelMeta& meta);
  // Seeded as given, so a test or a replay reproduces the level exactly.
  LevelModel(const LevelMeta& meta, int32_t seed);

  // No bounds check: the position must lie in the 100 x 11 grid.
  TileModel& Tile(const IntCoord& coord) { return tiles[coord.row][coord.col]; }
  const TileModel& Tile(const IntCoord& coord) const { return tiles[coord.row][coord.col]; }
  TileModel& Tile(int r, int c) { return tiles[r][c]; }
  const TileModel& Tile(int r, int c) const { return tiles[r][c]; }

  int RowCount() const { return LevelMeta::MAX_ROW; }
  // 11 cells in even rows, 10 in odd rows.
  int ColumnCount(int row) const { return LevelMeta::MAX_COL - (row % 2 != 0 ? 1 : 0); }
  bool IsValidCoord(int row, int col) const { return row >= 0 && col >= 0 && row < RowCount() && col < ColumnCount(row); }
  bool IsValidCoord(const IntCoord& coord) const { return IsValidCoord(coord.row, coord.col); }
  bool IsEmpty(int row) const;
  // The six neighbours (`circles` 1) or the 18 cells within two steps for row i's parity.
  const std::vector<IntCoord>& NeibourCoords(int i, int circles) const;
  bool IsBorderBubble(const IntCoord& pos) const;

  BallType RandColor();
  // A draw over the level's colours without `exclude`; eNull, and no draw, when none is left.
  BallType RandColor(std::span<const BallType> exclude);
  BallType RandColor(std::initializer_list<BallType> exclude) { return RandColor(std::span(exclude.begin(), exclude.size())); }
  void RandBall(const IntCoord& coord);
  // The first other cell in row-major order in serial group `serial`; NPOS when none.
  IntCoord NextLocationForSerial(const IntCoord& coord, int serial) const;

  // Groups, rings and scans.
  // The connected group from beginCoord (appended first, whatever it holds): `ctype` a colour or
  // -1 for any ball; in match mode blocked cells, and slime in the first ring, are left out.
  void FindContactBubble(const IntCoord& beginCoord, int32_t ctype, bool isMatch, std::vector<IntCoord>& ou);
  // The group search from one cell, in depth-first pre-order over the neighbour tables; with
  // eProperty `ctype` names the Property the search follows. Uses an explicit stack.
  void Dfs(const IntCoord& coord, FindMode dfsMode, int32_t ctype, bool isMatch, std::vector<IntCoord>& ou);
  // Whether the empty cells reachable from pos within rows minRow to maxRow reach maxRow (a
  // maxRow past the grid means its last row); the reached cells, or nothing on failure.
  bool IsUnicom(const IntCoord& pos, int32_t minRow, int32_t maxRow, std::vector<IntCoord>& unicomPos);
  // The on-grid cells of the ring at `radius` (then, when solid, of each smaller ring down to 1)
  // in ring order. A radius above 3 has no ring table: it is refused and delivers nothing.
  void Circles(const IntCoord& location, int32_t radius, const Each& each, bool solid) const;
  void Circles(const IntCoord& location, int32_t radius, std::vector<IntCoord>& locations, const IntCoord::Filter& filter,
               bool solid) const;
  void Circles(const IntCoord& location, int32_t radius, HashSet<IntCoord>& set, const IntCoord::Filter& filter, bool solid) const;
  int32_t Circles_Count(const IntCoord& location, int32_t radius, const IntCoord::Filter& filter, bool solid) const;
  // Row-major scans over the whole grid, or over rows [rows[0], rows[1]).
  void FindBubbleIntCoord(BallType p, std::vector<IntCoord>& coords) const;
  void FindBubbleIntCoord(BallType p, std::vector<IntCoord>& coords, const Rows& rows) const;
  // Cells with the property whose flip gate is not closed, used or not.
  void FindBubbleIntCoord(Property p, std::vector<IntCoord>& coords) const;
  // Neighbours (table order) whose ball or second colour is `type`, or that have the property
  // (any of `ps`); then every cell of `ignores` leaves the whole list.
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, BallType type, std::vector<IntCoord>& coords) const;
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, BallType type, const HashSet<IntCoord>& ignores,
                                     std::vector<IntCoord>& coords) const;
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, Property p, std::vector<IntCoord>& coords) const;
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, Property p, const HashSet<IntCoord>& ignores,
                                     std::vector<IntCoord>& coords) const;
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, std::span<const Property> ps, std::vector<IntCoord>& coords) const;
  void FindIntCoordOfTheBubbleAround(const IntCoord& pos, std::span<const Property> ps, const HashSet<IntCoord>& ignores,
                                     std::vector<IntCoord>& coords) const;
  // Some used cell without a laser cover holds a ball type of the set.
  bool HasAnyBall(const HashSet<BallType>& set) const;
  bool HasNormalColorBall() const;

  // Effect regions. "Destroyable" means used and TileModel::CanDestroyByProp; with
  // containsUnused empty cells on the path are listed too. Off-grid cells are never listed.
  // range 1: the six neighbours; any other range: the 18 cells within two steps.
  void FindBombRangeBubble(const IntCoord& coord, int32_t range, std::vector<IntCoord>& coords, bool containsUnused) const;
  // The rays of every direction flag set, in flag order; rays pass through every cell and list
  // destroyable, masked and lamber-covered balls. Up rays stop at rows[0], down rays at rows[1].
  void FindRayRangeBubble(const IntCoord& coord, BallAlignement direction, const Rows& rows, std::vector<IntCoord>& coords,
                          bool containsUnused) const;
  void FindArcheryRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows,
                              bool containsUnused) const;
  void FindCannonRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows,
                             bool containsUnused) const;
  // The run of cells in front of a directional dye cannon (161 to 196) within [rows[0], rows[1]).
  void FindDyeCannonRangeBubble(std::vector<IntCoord>& coords, BallType type, const IntCoord& coord, const Rows& rows) const;
  // The row's other cells; then the whole list is sorted by distance to coord, ties row-major.
  void FindHorizontalBombRegion(const IntCoord& coord, std::vector<IntCoord>& coords, bool containsUnused) const;
  // Spokes of length 1 to 3 within [rows[0], rows[1]]; a masked or lamber-covered ball twice.
  void FindHexagonalBombRegion(const IntCoord& coord, const Rows& rows, std::vector<IntCoord>& coords, bool containsUnused) const;
  void FindPropLightingRangeBubble(const IntCoord& coord, std::vector<IntCoord>& coords) const;
  // The dyeable balls of rings 1 and 2.
  void FindInkpotRangeBubble(std::vector<IntCoord>& coords, const IntCoord& coord) const;
  // Ices at most two random eligible neighbours of pos (not in `bubbles`, when given).
  void IceSpread(std::vector<IntCoord>& coords, const IntCoord& pos, const std::vector<IntCoord>* bubbles);
  // Ticks the countdown; a ball whose count runs out turns to rock. callback(pos, new value).
  void Countdown(const IntCoord& pos, const std::function<void(const IntCoord&, int32_t)>& callback);
  // The cobweb arms around a core.
  void CobwebCoreDeath(std::vector<IntCoord>& coords, const IntCoord& core) const;
  // Whether some neighbouring cobweb arm points away from `cell`.
  bool CobwebCoreFloating(const IntCoord& cell) const;

  // Flight and lightning paths.
  // A free cell for the winged ball at coord, searched in bands of `step` rows upwards from coord,
  // then downwards from `row` - 1; the ball's model moves there. Nothing changes when none is found.
  void TryFly(std::vector<IntCoord>& coords, const IntCoord& coord, int32_t row, int32_t step);
  // The same search for a piece already lifted off the board; the chosen cell takes `tile`.
  void TryFlyWithTile(std::vector<IntCoord>& coords, const TileModel& tile, const IntCoord& coord, int32_t row, int32_t step);
  // A landing cell for the UFO at location; the board is not changed.
  void TryUFOFly(std::vector<IntCoord>& coords, const IntCoord& location, int32_t row, int32_t step);
  // The empty-cell path from coord (excluded) to a topmost reachable empty cell, within rows up
  // to rows[1]; nothing when no empty cell can be reached.
  void FindGoldFlyPath(std::vector<IntCoord>& coords, const IntCoord& coord, const Rows& rows) const;
  // Extends the path whose last cell is the start by up to four neighbouring balls.
  void FindLightningPath(std::vector<IntCoord>& coords, const Rows& rows, const std::vector<IntCoord>& collisions);
  int32_t WightForLightingPath(const IntCoord& location) const;
  static float AngleWithXAxis(BallAlignement a);

  uint32_t remainingbubble = 0;
  std::array<uint32_t, 3> starThreshold{};
  std::vector<BallType> magazine;
  std::array<uint32_t, 6> isOpenBallRandom{};
  int32_t mapline_count = 0;
  bool isOpenDoubleRand = false;
  uint32_t levelDiff = 0;
  std::vector<std::array<TileModel, LevelMeta::MAX_COL>> tiles;
  std::vector<uint8_t> mainColorList;
  RandomCustom rand;
  std::vector<IntCoord> evenNeibour;
  std::vector<IntCoord> oddNeibour;
  std::vector<IntCoord> evenNeibourTwo;
  std::vector<IntCoord> oddNeibourTwo;
  // For radius 1 to 6, every offset within that distance (centre excluded), row by row.
  std::vector<std::vector<IntCoord>> evenNeibourCoords;
  std::vector<std::vector<IntCoord>> oddNeibourCoords;

 private:
  void CopyLevel(const LevelMeta& meta);
  void JoinSerials(const LevelMeta& meta);
  void FillDiscs();
  void ChooseColors();
  void ResolvePitchersAndBigCoins();
  void PlaceBigCoin(const IntCoord& marker);
  void ResolvePlaceholders();
  void ResolveRandomBall(TileModel& tile);
  void SetPrisms();
  bool IsPlainColorLeft(std::span<const BallType> exclude) const;
  // The cell model at an on-grid position; none off the grid (such cells count as empty).
  const TileModel* TileAt(const IntCoord& coord) const { return IsValidCoord(coord) ? &Tile(coord) : nullptr; }
  TileModel* TileAt(const IntCoord& coord) { return IsValidCoord(coord) ? &Tile(coord) : nullptr; }
  bool IsUsedAt(const IntCoord& coord) const;
  // The six on-grid neighbours of a cell in table order, each passing `match`.
  void AppendNeighbours(const IntCoord& pos, const std::function<bool(const TileModel&)>& match, std::vector<IntCoord>& coords) const;
  bool AcceptsInGroup(const IntCoord& coord, FindMode mode, int32_t ctype, bool isMatch) const;
  // Dfs's walk, with the cell test it was given.
  template <class Accepts>
  void Flood(const IntCoord& coord, std::vector<IntCoord>& ou, Accepts accepts);
  // The destroyable cells of coord's row other than coord, left to right (empty ones too with
  // containsUnused).
  void AppendRowOthers(const IntCoord& coord, std::vector<IntCoord>& coords, bool containsUnused) const;
  // Appends the cells of one ray direction of FindRayRangeBubble.
  void AppendRay(const IntCoord& coord, BallAlignement direction, const Rows& rows, std::vector<IntCoord>& coords,
                 bool containsUnused) const;
  // Candidate test of the banded flight search: (cell, stable pass).
  using FlightTest = std::function<bool(const IntCoord&, bool)>;
  // The destination of a banded search, or NPOS; draws from `rand` to choose among candidates.
  IntCoord BandedSearch(int32_t top, int32_t bottom, int32_t row, int32_t step, const FlightTest& test);
  void FindInBands(int32_t first, int32_t top, int32_t step, const FlightTest& test, std::vector<IntCoord>& found) const;
  IntCoord FlyDestination(const IntCoord& coord, int32_t row, int32_t step);
};

}  // namespace qb
