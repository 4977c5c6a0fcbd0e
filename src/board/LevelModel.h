#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "board/BallType.h"
#include "board/IntCoord.h"
#include "board/LevelMeta.h"
#include "board/TileModel.h"
#include "foundation/RandomCustom.h"

namespace qb {

// The board of the level being played: a fixed 100 x 11 grid of cells built from a LevelMeta,
// the level's counters, the neighbour tables, the colours the level plays with and the level's
// own random stream, from which every random choice of the rules is drawn (the order of draws
// is part of the behaviour). Building resolves the level's placeholder balls.
class LevelModel {
 public:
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
  bool IsValidCoord(int row, int col) const;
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
};

}  // namespace qb
