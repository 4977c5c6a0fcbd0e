/*
 * Builds a whole level from a profile, a level id and the pack size, with one seeded random stream
 * behind every choice. Generate turns the id into progress and difficulty, cuts a shape out of the
 * grid, drops balls without a path to the ceiling, colours the rest and then puts special elements
 * and coins over the colours. Shots and star weights come last, since they are counted from the
 * finished board. All steps draw from the same Rng, so adding, removing or reordering a draw
 * changes the choices after it.
 */
#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BoardShape.h"
#include "CeilingReach.h"
#include "board/model/IntCoord.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BubbleScore.h"
#include "board/rules/GamePlayConfig.h"

namespace qb::levelpack {

namespace {
constexpr int kCols = LevelMeta::MAX_COL;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

class Rng {
 public:
  explicit Rng(uint32_t seed) : gen_(seed) {}
  // An n of zero or less gives 0 and uses up no draw, which matters for the position in the
  // stream.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(gen_() % static_cast<uint32_t>(n)); }
  // Both ends are included: Between(-2, 2) asks for Below(5) and gives -2 to 2. A high below low
  // gives low.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  float Unit() { return static_cast<float>(gen_()) / 4294967296.0f; }
  bool Chance(float p) { return Unit() < p; }

 private:
  std::mt19937 gen_;
};

// Unsigned arithmetic wraps by definition, so the seed does not depend on the compiler; std::hash
// would not promise that. The name is part of the hash, so renaming a profile reseeds its levels.
uint32_t Seed(std::string_view profile, int id) {
  uint32_t h = 2166136261u;  // FNV-1a over the profile name, then the id
  for (char ch : profile) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  return (h ^ static_cast<uint32_t>(id)) * 2654435761u;
}

enum class Shape { kFull, kVee, kPillars, kHoles, kWave };

// One level under construction: ball kinds per cell plus property bytes.
class Board {
 public:
  explicit Board(int rows) : rows_(rows) {}

  int Rows() const { return rows_; }
  PropertyVector& At(const IntCoord& c) { return cells_[c.row][c.col]; }
  const PropertyVector& At(const IntCoord& c) const { return cells_[c.row][c.col]; }
  // The bounds test must stay first: At and Special index the arrays directly, and callers pass
  // neighbours that may lie off the board. PlainFree relies on the same order.
  bool Used(const IntCoord& c) const { return BoardShape::OnBoard(c, rows_) && At(c)[0] != 0; }
  bool Special(const IntCoord& c) const { return special_[c.row][c.col]; }
  void MarkSpecial(const IntCoord& c) { special_[c.row][c.col] = true; }
  bool PlainFree(const IntCoord& c) const {
    return Used(c) && !Special(c) && PropertyUtil::IsColorBall(ToBallType(At(c)[0]));
  }

  std::vector<IntCoord> Cells(int fromRow = 0) const {
    std::vector<IntCoord> out;
    for (int r = fromRow; r < rows_; ++r) {
      for (int c = 0; c < BoardShape::Width(r); ++c) out.emplace_back(r, c);
    }
    return out;
  }

  // Empties every ball that has no path of balls to the ceiling row.
  void DropFloating() {
    // Clearing the whole vector removes covers along with the ball. The special flag stays set,
    // but PlainFree and CountPatches ask Used first, so an emptied cell is neither picked nor
    // counted.
    auto reached = CeilingReach::Find(rows_, [this](const IntCoord& c) { return Used(c); });
    for (const IntCoord& c : Cells()) {
      if (!reached[c.row][c.col]) At(c) = PropertyVector{};
    }
  }

  // Patches of one plain colour, which a player clears a shot or so each; every special cell
  // (a cover, a special kind) stands apart, as it mostly takes a shot of its own.
  struct Patches {
    int colorGroups = 0;
    int specialCells = 0;
  };
  // Flood fill with its own stack; a cell is marked when pushed, so it enters the stack once.
  // Special cells do not join a patch, even in the same colour, and can therefore split one. Three
  // touching reds, a lone red elsewhere and an iced blue give two colour groups and one special
  // cell.
  Patches CountPatches() const {
    Patches out;
    std::array<std::array<bool, kCols>, LevelMeta::MAX_ROW> seen{};
    for (const IntCoord& start : Cells()) {
      if (!Used(start) || seen[start.row][start.col]) continue;
      if (Special(start) || !PropertyUtil::IsColorBall(ToBallType(At(start)[0]))) {
        ++out.specialCells;
        continue;
      }
      ++out.colorGroups;
      std::vector<IntCoord> stack{start};
      seen[start.row][start.col] = true;
      while (!stack.empty()) {
        IntCoord at = stack.back();
        stack.pop_back();
        for (const IntCoord& n : at.Circles(1)) {
          if (PlainFree(n) && !seen[n.row][n.col] && At(n)[0] == At(start)[0]) {
            seen[n.row][n.col] = true;
            stack.push_back(n);
          }
        }
      }
    }
    return out;
  }

  int UsedCount() const {
    int n = 0;
    for (const IntCoord& c : Cells()) n += Used(c) ? 1 : 0;
    return n;
  }

  // Every column up to MAX_COL gets a tile object, empty cells included, so no pointer in the used
  // rows is null.
  void CopyTo(LevelMeta& meta) const {
    meta.mapline_count = rows_;
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < kCols; ++c) meta.tiles[r][c] = std::make_shared<const PropertyVector>(cells_[r][c]);
    }
  }

 private:
  int rows_;
  std::array<std::array<PropertyVector, kCols>, LevelMeta::MAX_ROW> cells_{};
  std::array<std::array<bool, kCols>, LevelMeta::MAX_ROW> special_{};
};

// Answers whether the shape keeps cell c. Odd rows sit half a ball to the right, hence the 0.5 in
// x. Generate passes one random a and b for the whole board, so all cells are cut by the same
// outline.
bool InShape(Shape shape, const IntCoord& c, int rows, float a, float b) {
  float x = static_cast<float>(c.col) + (c.row % 2 ? 0.5f : 0.0f);
  float depth = static_cast<float>(rows);
  switch (shape) {
    case Shape::kFull: return true;
    case Shape::kVee: {  // deepest in the middle (a > 0) or at the sides (a < 0)
      // With 20 rows and a > 0, column 5 of an even row has a cut of 0 and may reach all 20 rows,
      // while column 0 has a cut of 1 and stops after 20 - 9 = 11 rows.
      float fromMiddle = std::abs(x - 5.0f) / 5.0f;
      float cut = a > 0 ? fromMiddle : 1.0f - fromMiddle;
      return c.row < depth - cut * depth * 0.45f;
    }
    case Shape::kPillars: {  // a full top band, then hanging pillars
      if (c.row < depth * 0.4f) return true;
      // The last column of each period is the gap. With b = 0.2 the period is 3, and with a = 0.1
      // an even row keeps columns 0 and 1 and leaves out column 2. A negative a can make the sum
      // negative; its remainder is then at most 0 and the cell is kept.
      int period = 3 + static_cast<int>(b * 2);
      return static_cast<int>(x + a * 3) % period < period - 1;
    }
    case Shape::kHoles: {  // scattered gaps, never in the top rows
      if (c.row < 3) return true;
      uint32_t h = static_cast<uint32_t>(c.row * 131 + c.col * 17) * 2654435761u + static_cast<uint32_t>(a * 1000);
      return (h >> 24) % 7 != 0;
    }
    case Shape::kWave: {
      // The sine moves the lower edge between depth - 4 and depth, so 20 rows end somewhere from
      // 16 to 20. On a very low board this can cut away ceiling cells too.
      float bottom = depth - 2.0f - 2.0f * std::sin(x * (0.6f + b) + a * 6.28f);
      return static_cast<float>(c.row) < bottom;
    }
  }
  return true;
}

Shape PickShape(Rng& rng, float difficulty) {
  // Early boards are mostly full or gently shaped; harder ones use every shape.
  constexpr std::array<Shape, 5> shapes{Shape::kFull, Shape::kWave, Shape::kVee, Shape::kHoles, Shape::kPillars};
  // The array order is the order in which shapes unlock: difficulty 0 reaches the first two, 0.25
  // the first three, and from 0.75 on all five. The min caps the 6 that difficulty 1 would give.
  int reach = 2 + static_cast<int>(difficulty * 4.0f);
  return shapes[rng.Below(std::min<int>(reach, shapes.size()))];
}

// Cells run row by row from the left, so the left and upper neighbours already have their final
// colour. Those to the right and below still hold the placeholder 1 and must not be copied. A
// colour that occurs twice among the neighbours is twice as likely to be taken.
void FillColors(Board& board, const std::vector<int>& colors, float clump, Rng& rng) {
  for (const IntCoord& c : board.Cells()) {
    if (board.At(c)[0] == 0) continue;
    std::vector<int> near;
    for (const IntCoord& n : {c.Left(), c.Left_top(), c.Right_top()}) {
      if (board.Used(n)) near.push_back(board.At(n)[0]);
    }
    board.At(c)[0] = static_cast<uint8_t>(!near.empty() && rng.Chance(clump) ? near[rng.Below(static_cast<int>(near.size()))]
                                                                              : colors[rng.Below(static_cast<int>(colors.size()))]);
  }
}

// A free plain-colour cell from `fromRow` down (below the ceiling row by default), or NPOS after
// a bounded search.
IntCoord PickCell(const Board& board, Rng& rng, bool (*fits)(const Board&, const IntCoord&), int fromRow = 1) {
  std::vector<IntCoord> cells = board.Cells(fromRow);
  // NPOS means that sixty draws found nothing, not that no cell fits. On a crowded board the
  // callers then place fewer elements.
  for (int attempt = 0; attempt < 60 && !cells.empty(); ++attempt) {
    const IntCoord& c = cells[rng.Below(static_cast<int>(cells.size()))];
    if (fits(board, c)) return c;
  }
  return IntCoord::NPOS;
}

bool FitsSingle(const Board& board, const IntCoord& c) { return board.PlainFree(c); }

bool FitsRing(const Board& board, const IntCoord& centre) {
  if (!board.PlainFree(centre)) return false;
  for (const IntCoord& n : centre.Circles(1)) {
    if (!board.PlainFree(n)) return false;
  }
  return true;
}

bool FitsBigCoin(const Board& board, const IntCoord& marker) { return FitsRing(board, marker.Right_bottom()); }

void Place(Board& board, const Element& e, Rng& rng) {
  switch (e.placement) {
    case Placement::kBall:
    case Placement::kColorBall:
    case Placement::kCover: {
      // FitsSingle ensures a plain colour, which kColorBall needs: it adds the colour to the base
      // kind, so colour 3 becomes value + 3. A cover writes its own property byte and leaves the
      // colour alone. Marking the cell keeps later elements off it.
      IntCoord c = PickCell(board, rng, FitsSingle, e.minRow);
      if (!c.IsValid()) return;
      PropertyVector& cell = board.At(c);
      if (e.placement == Placement::kBall) cell[0] = static_cast<uint8_t>(rng.Between(e.value, std::max(e.value, e.valueMax)));
      if (e.placement == Placement::kColorBall) cell[0] = static_cast<uint8_t>(e.value + cell[0]);
      if (e.placement == Placement::kCover) cell[e.value] = static_cast<uint8_t>(rng.Between(e.low, e.high));
      board.MarkSpecial(c);
      return;
    }
    case Placement::kBigCoin: {
      IntCoord marker = PickCell(board, rng, FitsBigCoin);
      if (!marker.IsValid()) return;
      // Only the marker cell changes its kind, but all seven cells are marked so that nothing else
      // lands in the coin. CountPatches sees them as seven special cells, worth 7 * 0.5 = 3.5
      // shots.
      board.At(marker)[0] = static_cast<uint8_t>(BallType::eBigGoldCoinLeftTop);
      IntCoord centre = marker.Right_bottom();
      board.MarkSpecial(centre);
      for (const IntCoord& n : centre.Circles(1)) board.MarkSpecial(n);
      return;
    }
    case Placement::kCobweb: {
      IntCoord core = PickCell(board, rng, FitsRing);
      if (!core.IsValid()) return;
      board.At(core)[Index(Property::eCobweb)] = 1;
      board.MarkSpecial(core);
      // An arm stores 1 + the bit of the direction from the core: ring order runs left (bit 1)
      // to down-left (bit 6).
      std::vector<IntCoord> ring = core.Circles(1);
      for (size_t k = 0; k < ring.size(); ++k) {
        board.At(ring[k])[Index(Property::eCobweb)] = static_cast<uint8_t>(k + 2);
        board.MarkSpecial(ring[k]);
      }
      return;
    }
  }
}

int IntroLevel(const PackProfile& profile, const Element& e) {
  // A small scale moves several elements onto one level: at 0.15 the ice (0.9) and the grey ball
  // (1.35) both round to level 1. The max lifts results that round to 0.
  return std::max(1, static_cast<int>(std::lround(e.introLevel * profile.introScale)));
}

// Places the special kinds of level `id` and answers the teaching id of one it introduces. No
// element gets more than its `maxCount` cells in one level, however often it is picked: a few
// black holes together can leave balls that no shot is worth.
uint64_t PlaceElements(Board& board, const PackProfile& profile, int id, float difficulty, Rng& rng) {
  std::vector<const Element*> known;
  std::vector<int> placed(kSchedule.size(), 0);
  auto placeUpTo = [&](const Element& e, int count) {
    // The address gives the slot, so e must refer to the entry in kSchedule and not to a copy. The
    // tally counts attempts and rises even when Place finds no cell, which ends the loop on a full
    // board.
    int& tally = placed[static_cast<size_t>(&e - kSchedule.data())];
    for (; count > 0 && tally < e.maxCount; --count, ++tally) Place(board, e, rng);
  };
  uint64_t teach = 0;
  for (const Element& e : kSchedule) {
    int intro = IntroLevel(profile, e);
    if (intro > id) continue;
    known.push_back(&e);
    // If several elements start at this level, only the first in schedule order sets the teaching
    // id and gets its cells for certain. The others just join the known ones. Ice, with a maxCount
    // of 8, starts with 4 attempts.
    if (intro == id && teach == 0) {
      teach = static_cast<uint64_t>(e.placement == Placement::kCover || e.placement == Placement::kCobweb
                                        ? kCoverTeachBase + e.value
                                        : e.value);
      placeUpTo(e, std::max(2, e.maxCount / 2));
    }
  }
  if (known.empty()) return teach;
  // Difficulty 0 gives 0 or 1 picks, 0.5 gives 1 to 3, and 1 gives 2 to 5. The same element may be
  // picked again.
  int kinds = rng.Between(static_cast<int>(difficulty * 2.0f), 1 + static_cast<int>(difficulty * 4.0f));
  for (int k = 0; k < kinds; ++k) {
    // Half of the picks favour the latest elements, so what was just taught comes back soon.
    int recent = std::min<int>(6, static_cast<int>(known.size()));
    const Element& e = rng.Chance(0.5f) ? *known[known.size() - 1 - rng.Below(recent)]
                                        : *known[rng.Below(static_cast<int>(known.size()))];
    // For a maxCount of 8 the draw is 1 to 3 at difficulty 0 and 1 to 8 at difficulty 1.
    placeUpTo(e, 1 + rng.Below(std::max(1, static_cast<int>(std::lround(e.maxCount * (0.4f + 0.6f * difficulty))))));
  }
  return teach;
}

void PlaceGoldCoins(Board& board, const PackProfile& profile, Rng& rng) {
  int wanted = rng.Between(profile.goldCoinsMin, profile.goldCoinsMax);
  for (int placed = 0; placed < wanted;) {
    IntCoord c = PickCell(board, rng, FitsSingle);
    if (!c.IsValid()) {
      // A second search takes any unmarked ball. If that fails as well, the level keeps fewer
      // coins than wanted.
      c = PickCell(board, rng, [](const Board& b, const IntCoord& at) { return b.Used(at) && !b.Special(at); });
      if (!c.IsValid()) return;
    }
    board.At(c) = PropertyVector{};
    board.At(c)[0] = static_cast<uint8_t>(rng.Between(B(BallType::eGoldCoin1), B(BallType::eGoldCoin5)));
    board.MarkSpecial(c);
    ++placed;
  }
}

int RowsFor(const PackProfile& profile, int id, float progress, Rng& rng) {
  if (profile.longLevelEvery > 0 && id >= 200 && id % profile.longLevelEvery == 0) return kLongLevelRows;
  // The square root brings growth forward: from 8 to 34 rows, a quarter of the way through the
  // pack already gives 21, then shifted by up to two rows either way.
  float rows = Lerp(static_cast<float>(profile.firstRows), static_cast<float>(profile.lastRows), std::sqrt(progress));
  return std::clamp(static_cast<int>(std::lround(rows)) + rng.Between(-2, 2), 3, LevelMeta::MAX_ROW);
}

std::vector<int> ColorsFor(const PackProfile& profile, float progress, Rng& rng) {
  int count = static_cast<int>(std::lround(Lerp(static_cast<float>(profile.firstColors),
                                                static_cast<float>(profile.lastColors), std::pow(progress, 0.5f))));
  // Each pick is removed from the pool, so no colour comes twice. The pool must hold at least
  // kColorCount entries, or the loop would run it empty.
  std::vector<int> all{1, 2, 3, 4, 5, 6};
  std::vector<int> chosen;
  for (int i = 0; i < std::clamp(count, 1, kColorCount); ++i) {
    int pick = rng.Below(static_cast<int>(all.size()));
    chosen.push_back(all[pick]);
    all.erase(all.begin() + pick);
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}
// Star weights in percent of the ball score: the cleared board plus the points of the shots left.
std::array<uint32_t, 3> StarWeights(int shots, int usedCells) {
  float perShot = static_cast<float>(BubbleScore::RestBall) / static_cast<float>(GamePlayConfig::ballWeightScore);
  auto weight = [&](float shareLeft) {
    // With 40 shots, 100 cells and a share of 0.2, eight shots are left over, or 0.08 per cell, so
    // the weight is 120 percent plus 8 times perShot. The max avoids a division by zero on an
    // empty board.
    float share = kClearedBoardScore + perShot * shareLeft * static_cast<float>(shots) / static_cast<float>(std::max(1, usedCells));
    return static_cast<uint32_t>(std::lround(100.0f * share));
  };
  return {50, weight(kTwoStarShotsLeft), weight(kThreeStarShotsLeft)};
}
}  // namespace

const PackProfile* LevelGenerator::FindProfile(std::string_view name) {
  // The pointer leads into the constant table and stays valid for the whole run. An unknown name
  // gives nullptr, which the caller must test for.
  for (const PackProfile& p : kProfiles) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

LevelMeta LevelGenerator::Generate(const PackProfile& profile, int id, int count) {
  Rng rng(Seed(profile.name, id));
  // Runs from 0 at level 1 to 1 at the last level; a pack of one level would divide by zero and
  // takes 0.
  float progress = count > 1 ? static_cast<float>(id - 1) / static_cast<float>(count - 1) : 0.0f;
  float saw = static_cast<float>((id - 1) % 10) / 9.0f;  // the tenth level of a group is its peak
  // The curve climbs fastest early, so the first hundreds of levels already differ.
  float difficulty = std::clamp(0.75f * std::sqrt(progress) + 0.25f * saw, 0.0f, 1.0f);

  Board board(RowsFor(profile, id, progress, rng));
  Shape shape = PickShape(rng, difficulty);
  // The sign picks one of the two vee forms, and the 0.01 keeps a away from zero.
  float a = rng.Chance(0.5f) ? rng.Unit() + 0.01f : -rng.Unit() - 0.01f;
  float b = rng.Unit();
  for (const IntCoord& c : board.Cells()) {
    if (InShape(shape, c, board.Rows(), a, b)) board.At(c)[0] = 1;
  }
  board.DropFloating();
  // A cut that leaves fewer than 12 balls is thrown away in favour of the full grid.
  if (board.UsedCount() < 12) {
    for (const IntCoord& c : board.Cells()) board.At(c)[0] = 1;
  }
  std::vector<int> colors = ColorsFor(profile, progress, rng);
  FillColors(board, colors, Lerp(profile.clumpEasy, profile.clumpHard, difficulty), rng);

  LevelMeta meta;
  meta.teachID = PlaceElements(board, profile, id, difficulty, rng);
  if (profile.goldCoinsMax > 0) PlaceGoldCoins(board, profile, rng);
  board.DropFloating();
  board.CopyTo(meta);

  meta.version = 7;
  // These are the colours that FillColors drew from; LevelCheck rejects a plain colour whose
  // switch is off.
  for (int c : colors) meta.isOpenBallRandom[c - 1] = 1;
  // Extra hard wins where both apply: in the normal pack level 50 gets 2, level 20 gets 1, and
  // level 10 stays 0 because hard levels start after it.
  bool extraHard = profile.extraHardEvery > 0 && id % profile.extraHardEvery == 0;
  bool hard = profile.hardEvery > 0 && id > 10 && id % profile.hardEvery == 0;
  meta.levelDiff = extraHard ? 2 : hard ? 1 : 0;
  meta.levelDiffStars = 1 + std::min(4, static_cast<int>(difficulty * 5.0f));
  Board::Patches patches = board.CountPatches();
  // In the normal pack at difficulty 0.5, a group costs 1.05 shots: 21 groups and 6 special cells
  // give 22.05 + 3, rounded up to 26, plus 2 spare = 28. A hard level pays 0.945 per group and
  // ends at 25.
  float perGroup = Lerp(profile.shotsPerGroupEasy, profile.shotsPerGroupHard, difficulty) * (meta.levelDiff > 0 ? 0.9f : 1.0f);
  int shots = static_cast<int>(std::ceil(static_cast<float>(patches.colorGroups) * perGroup +
                                         static_cast<float>(patches.specialCells) * kShotsPerSpecialCell)) +
              kSpareShots;
  // LevelCheck accepts at most 255 shots. A profile's minShots must not exceed that either, as
  // std::clamp needs ordered limits.
  meta.remainingbubble = static_cast<uint32_t>(std::clamp(shots, profile.minShots, 255));
  meta.weights = profile.starsByShotsLeft ? StarWeights(static_cast<int>(meta.remainingbubble), board.UsedCount()) : kDropStarWeights;
  return meta;
}

}  // namespace qb::levelpack
