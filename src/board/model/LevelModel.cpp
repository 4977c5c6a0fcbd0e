/*
 * Builds the playable board from a decoded level and answers questions about its cells. The
 * constructor copies the level, joins serial groups, prepares offset tables and chooses the colour
 * list, then replaces placeholder balls with concrete ones. The order matters: the random draws
 * read the colour list, and prisms record the final ball kinds. All draws through RandColor share
 * `rand`, so adding or moving one changes the draws after it.
 */
#include "board/model/LevelModel.h"

#include <algorithm>

#include "board/model/PropertyUtil.h"
#include "engine/core/Log.h"
#include "foundation/TimeUtil.h"
#include "foundation/Tools.h"

namespace qb {

namespace {
constexpr int kGroupCount = 5;  // eGroupA to eGroupE
constexpr int kDiscRadius = 6;
// Added in this order when the board shows at most two colours.
constexpr std::array<uint8_t, 5> kFillColors{6, 1, 5, 3, 2};

bool InGrid(int row, int col) { return row >= 0 && row < LevelMeta::MAX_ROW && col >= 0 && col < LevelMeta::MAX_COL; }

// Lists the offsets of all cells within `radius` of a centre, without the centre, row by row from
// the top.
std::vector<IntCoord> Disc(int radius, bool oddCentre) {
  std::vector<IntCoord> offsets;
  for (int j = -radius; j <= radius; ++j) {
    // A row |j| away from the centre has |j| fewer cells than the middle row: for radius 2 the
    // rows hold 3, 4, 5, 4, 3.
    int a = 2 * radius + 1 - std::abs(j);
    // Around an odd centre the rows at odd distance start one column later: for radius 1 the row
    // above covers columns -1 and 0 for an even centre, 0 and 1 for an odd one.
    int shift = oddCentre && j % 2 != 0 ? 1 : 0;
    for (int c = -(a / 2); c <= (a + 1) / 2 - 1; ++c) {
      if (j == 0 && c == 0) continue;
      offsets.emplace_back(j, c + shift);
    }
  }
  return offsets;
}
}  // namespace

// The seed is the time in seconds, so models built within the same second start from the same
// seed.
LevelModel::LevelModel(const LevelMeta& meta) : LevelModel(meta, static_cast<int32_t>(TimeUtil::CurrentTimeSecond())) {}

LevelModel::LevelModel(const LevelMeta& meta, int32_t seed)
    : tiles(LevelMeta::MAX_ROW),
      rand(seed),
      evenNeibour{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}},
      oddNeibour{{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}},
      evenNeibourTwo{{0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {1, -1}, {1, 0}, {-2, -1}, {-2, 0}, {-2, 1},
                     {2, -1}, {2, 0}, {2, 1}, {-1, -2}, {-1, 1}, {1, -2}, {1, 1}, {0, -2}, {0, 2}},
      oddNeibourTwo{{0, -1}, {0, 1}, {1, 0}, {1, 1}, {-1, 0}, {-1, 1}, {-2, -1}, {-2, 0}, {-2, 1},
                    {-1, -1}, {-1, 2}, {0, -2}, {0, 2}, {1, -1}, {1, 2}, {2, -1}, {2, 0}, {2, 1}} {
  CopyLevel(meta);
  JoinSerials(meta);
  FillDiscs();
  ChooseColors();
  // Runs once the colours are known and before the placeholders.
  ResolvePitchersAndBigCoins();
  ResolvePlaceholders();
  SetPrisms();
}

void LevelModel::CopyLevel(const LevelMeta& meta) {
  remainingbubble = meta.remainingbubble;
  starThreshold = meta.starThreshold;
  for (uint32_t ball : meta.magazine) {
    // Zero entries are dropped, so later balls move up and indices can differ from the stored
    // magazine.
    if (ball != 0) magazine.push_back(ToBallType(static_cast<int32_t>(ball)));
  }
  std::copy(meta.isOpenBallRandom.begin(), meta.isOpenBallRandom.end(), isOpenBallRandom.begin());
  isOpenDoubleRand = meta.isOpenDoubleRand;
  levelDiff = meta.levelDiff;
  // The clamp lets later scans index `tiles` up to this row without a check of their own.
  mapline_count = std::clamp(meta.mapline_count, 0, LevelMeta::MAX_ROW);
  for (int r = 0; r < LevelMeta::MAX_ROW; ++r) {
    for (int c = 0; c < LevelMeta::MAX_COL; ++c) tiles[r][c] = TileModel(meta.tiles[r][c].get());
  }
}

void LevelModel::JoinSerials(const LevelMeta& meta) {
  for (size_t g = 0; g < meta.serials.size(); ++g) {
    for (const auto& point : meta.serials[g]) {
      int col = point[0];
      int row = point[1];
      if (!InGrid(row, col)) {
        engine::Log::Error("LevelModel: serial group {} names the cell ({}, {}) off the board; skipped", g + 1, row, col);
        continue;
      }
      // Ids start at 1: group 0 in the level is id 1 here. A cell named by several groups keeps
      // all their ids.
      tiles[row][col].serials.insert(static_cast<int32_t>(g + 1));
    }
  }
}

void LevelModel::FillDiscs() {
  for (int radius = 1; radius <= kDiscRadius; ++radius) {
    // Radius r ends up at index r - 1.
    evenNeibourCoords.push_back(Disc(radius, false));
    oddNeibourCoords.push_back(Disc(radius, true));
  }
}

// Collects the plain colours on the map in order of first appearance, without repeats.
void LevelModel::ChooseColors() {
  for (int r = 0; r < mapline_count; ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      BallType type = tiles[r][c].TypeId();
      auto color = static_cast<uint8_t>(ToInt(type));
      if (PropertyUtil::IsColorBall(type) &&
          std::find(mainColorList.begin(), mainColorList.end(), color) == mainColorList.end()) {
        mainColorList.push_back(color);
      }
    }
  }
  // A map showing only colour 1 ends up with 1, 6, 5, 3, 2. Colour 4 is not among the fill
  // colours, so it is present only if the map shows it.
  if (mainColorList.size() <= 2) {
    for (uint8_t color : kFillColors) {
      if (std::find(mainColorList.begin(), mainColorList.end(), color) == mainColorList.end()) mainColorList.push_back(color);
    }
  }
  if (std::any_of(isOpenBallRandom.begin(), isOpenBallRandom.end(), [](uint32_t open) { return open != 0; })) {
    // Open flags replace the collected list entirely. Flags 1, 0, 0, 1, 0, 0 leave colours 1 and
    // 4, whatever the map shows.
    mainColorList.clear();
    for (int c = 0; c < kColorCount; ++c) {
      if (isOpenBallRandom[c] != 0) mainColorList.push_back(static_cast<uint8_t>(c + 1));
    }
  }
}

void LevelModel::ResolvePitchersAndBigCoins() {
  for (int r = 0; r < mapline_count; ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      TileModel& tile = tiles[r][c];
      if (!tile.IsUsed()) continue;
      BallType type = tile.TypeId();
      if (type == BallType::ePitcherClose || type == BallType::ePitcherOpen) {
        // Two values per colour keep the open or closed state: ePitcherOpen (147) with colour 6
        // becomes 159.
        tile.SetTypeId(ToBallType(ToInt(type) + 2 * ToInt(RandColor())));
      } else if (type == BallType::eBigGoldCoinLeftTop) {
        PlaceBigCoin({r, c});
      }
    }
  }
}

void LevelModel::PlaceBigCoin(const IntCoord& marker) {
  // The marker is the coin's up-left part, so the centre lies down-right of it: a marker at (2, 3)
  // gives the centre (3, 3).
  IntCoord centre = marker.Right_bottom();
  std::vector<IntCoord> ring = centre.Circles(1);
  // All seven cells are checked before the first write, so a coin is placed whole or not at all.
  bool onBoard = IsValidCoord(centre) && std::all_of(ring.begin(), ring.end(), [this](const IntCoord& c) { return IsValidCoord(c); });
  if (!onBoard) {
    engine::Log::Error("LevelModel: the big coin marked at ({}, {}) does not fit the board; left as it is", marker.row, marker.col);
    return;
  }
  Tile(centre).SetTypeId(BallType::eBigGoldCoinCenter);
  for (size_t k = 0; k < ring.size(); ++k) {
    // The ring order matches the order of the coin values: k = 0 is the left part (225), k = 1 the
    // up-left part (226), which is the marker itself. The scan therefore meets no new marker in
    // the cells written here.
    Tile(ring[k]).SetTypeId(ToBallType(ToInt(BallType::eBigGoldCoinLeft) + static_cast<int32_t>(k)));
  }
}

void LevelModel::ResolvePlaceholders() {
  std::vector<uint8_t> shuffled = mainColorList;
  Tools::Shuffle(shuffled);
  std::array<BallType, kGroupCount> groupColor{};
  // Every group first gets a random colour as a fallback. The loop below then deals out distinct
  // colours while they last: with three colours, eGroupA to eGroupC differ, and the other two keep
  // their draws.
  for (BallType& color : groupColor) color = RandColor();
  for (BallType& color : groupColor) {
    if (shuffled.empty()) break;
    color = ToBallType(shuffled.back());
    shuffled.pop_back();
  }
  // Covers the whole grid, not just the first mapline_count rows.
  for (int r = 0; r < LevelMeta::MAX_ROW; ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      TileModel& tile = tiles[r][c];
      if (!tile.IsUsed()) continue;
      BallType type = tile.TypeId();
      if (ToInt(type) >= ToInt(BallType::eGroupA) && ToInt(type) <= ToInt(BallType::eGroupE)) {
        tile.SetTypeId(groupColor[ToInt(type) - ToInt(BallType::eGroupA)]);
      } else if (type == BallType::eRand) {
        ResolveRandomBall(tile);
      } else if (type == BallType::eInkpot && tile.SecondColor() == BallType::eNull) {
        tile.SetTypeId(ToBallType(ToInt(BallType::eInkpot) + ToInt(RandColor())));
      } else if (type == BallType::eAddStep) {
        tile.SetTypeId(ToBallType(ToInt(BallType::eAddStepAdd) + rand.Random() % 2));
      }
      // Comes after the kind is settled, since a draw or a group colour may have matched the
      // second colour.
      if (tile.SecondColor() != BallType::eNull && tile.SecondColor() == tile.TypeId()) {
        tile.SetSecondColor(BallType::eNull);
      }
    }
  }
}

void LevelModel::ResolveRandomBall(TileModel& tile) {
  BallType second = tile.SecondColor();
  bool hasSecond = second != BallType::eNull;
  // The draw comes first in the condition, so it is used up even when the other tests already
  // decide. Two colours need a remainder of 0, no second colour yet and isOpenDoubleRand.
  if (rand.Random() % 3 != 0 || hasSecond || !isOpenDoubleRand) {
    BallType color = RandColor();
    // With the second colour as the level's only colour no other can be drawn: the one draw
    // stands and the equal second colour is cleared afterwards.
    std::array<BallType, 1> exclude{second};
    // Without this check the loop below would never end when the second colour is the only one in
    // the list.
    if (hasSecond && IsPlainColorLeft(exclude)) {
      while (color == second) color = RandColor();
    }
    tile.SetTypeId(color);
    return;
  }
  BallType first = RandColor();
  BallType other = RandColor();
  tile.SetTypeId(first);
  // Two equal draws leave a ball of one colour.
  if (other != first) tile.SetSecondColor(other);
}

void LevelModel::SetPrisms() {
  for (int r = 0; r < mapline_count; ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      TileModel& tile = tiles[r][c];
      if (!tile.IsUsed()) continue;
      BallType type = tile.TypeId();
      if (tile.HasProperty(Property::ePrism)) {
        // The stored property value is overwritten with the ball's final kind.
        tile.SetProperty(Property::ePrism, ToInt(type));
      } else if (tile.HasProperty(Property::ePrismGroup)) {
        // Packs group and colour into one number: group 3 on a red ball gives 36, on a ball
        // without a plain colour 30. A second run would multiply the packed value again, so this
        // must happen once per board.
        int group = tile.PropertyValue(Property::ePrismGroup) * 10;
        tile.SetProperty(Property::ePrismGroup, group + (PropertyUtil::IsColorBall(type) ? ToInt(type) : 0));
      }
    }
  }
}

bool LevelModel::IsEmpty(int row) const {
  for (int c = 0; c < ColumnCount(row); ++c) {
    if (tiles[row][c].IsUsed()) return false;
  }
  return true;
}

const std::vector<IntCoord>& LevelModel::NeibourCoords(int i, int circles) const {
  bool odd = i % 2 != 0;
  // Any count other than 1 selects the two-ring list, which includes the inner ring too.
  if (circles == 1) return odd ? oddNeibour : evenNeibour;
  return odd ? oddNeibourTwo : evenNeibourTwo;
}

bool LevelModel::IsBorderBubble(const IntCoord& pos) const {
  for (const IntCoord& offset : NeibourCoords(pos.row, 1)) {
    IntCoord n = pos + offset;
    // Only gaps beside or below count, so a cell whose sole empty neighbours are above is no
    // border. Validity is tested before the tile is read.
    if (n.row >= pos.row && IsValidCoord(n) && !Tile(n).IsUsed()) return true;
  }
  return false;
}

BallType LevelModel::RandColor() {
  if (mainColorList.empty()) return BallType::eNull;
  return ToBallType(mainColorList[static_cast<size_t>(rand.Random()) % mainColorList.size()]);
}

bool LevelModel::IsPlainColorLeft(std::span<const BallType> exclude) const {
  return std::any_of(mainColorList.begin(), mainColorList.end(), [&](uint8_t color) {
    return std::find(exclude.begin(), exclude.end(), ToBallType(color)) == exclude.end();
  });
}

BallType LevelModel::RandColor(std::span<const BallType> exclude) {
  std::vector<uint8_t> colors;
  for (uint8_t color : mainColorList) {
    if (std::find(exclude.begin(), exclude.end(), ToBallType(color)) == exclude.end()) colors.push_back(color);
  }
  // Returns before drawing when every colour is excluded, so callers must be ready for eNull.
  if (colors.empty()) return BallType::eNull;
  return ToBallType(colors[static_cast<size_t>(rand.Random()) % colors.size()]);
}

void LevelModel::RandBall(const IntCoord& coord) { Tile(coord).SetTypeId(RandColor()); }

IntCoord LevelModel::NextLocationForSerial(const IntCoord& coord, int serial) const {
  for (int r = 0; r < RowCount(); ++r) {
    for (int c = 0; c < ColumnCount(r); ++c) {
      // The scan always starts at the top left, so a pair yields its other cell, while a larger
      // group yields its first cell that is not `coord`.
      IntCoord cell{r, c};
      if (cell != coord && tiles[r][c].serials.contains(serial)) return cell;
    }
  }
  return IntCoord::NPOS;
}

}  // namespace qb
