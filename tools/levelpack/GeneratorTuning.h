#pragma once
#include <array>
#include <string_view>

#include "board/model/BallType.h"
#include "board/model/Property.h"

namespace qb::levelpack {

// Every number the level generator plays with, in one place.
//
// A pack profile shapes the whole pack: the board grows from `firstRows` to `lastRows` rows and
// from `firstColors` to `lastColors` colours as the level id runs from 1 to the pack size (with
// a sawtooth: the last level of every ten is the hardest of its group). Shots are the board's
// patches of one colour times `shotsPerGroup`, from the easy end to the hard end of the curve,
// plus `kShotsPerSpecialCell` for each special cell and `kSpareShots`, never below `minShots`.
// Special kinds and covers come in by the schedule below: an element appears first at its
// `introLevel` (scaled by the profile's `introScale`; that level carries its teaching id), then
// in later levels with up to `maxCount` cells, the count rising with difficulty. The auto
// attack's shot counts over several seeds (scripts/check-levels) set these numbers: it uses about
// a third of the shots in the first 200 normal levels and about half later on.
struct PackProfile {
  std::string_view name;
  int firstRows;
  int lastRows;
  int firstColors;
  int lastColors;
  float shotsPerGroupEasy;
  float shotsPerGroupHard;
  int minShots;
  float introScale;      // 1 = the normal pack's schedule, 0.05 = everything within a few levels
  float clumpEasy;       // chance that a cell copies a neighbour's colour: big patches are easy
  float clumpHard;
  int hardEvery;         // every n-th level is hard (levelDiff 1); 0 = never
  int extraHardEvery;    // every n-th level is extra hard (levelDiff 2); 0 = never
  int longLevelEvery;    // every n-th level (from level 200 on) is kLongLevelRows deep; 0 = never
  int goldCoinsMin;      // gold coins (kinds 56 to 60) every level must hold (challenge levels)
  int goldCoinsMax;
  bool starsByShotsLeft;  // the win turns the shots left into points, so the stars ask for them
};

inline constexpr float kShotsPerSpecialCell = 0.5f;
// Shots on top of every estimate, for an unlucky run of launcher colours.
inline constexpr int kSpareShots = 2;

// Stars of a level whose win pays for the shots left: two stars ask for this share of the shots
// left over, three for the second; a cleared board scores about this many times its ball score
// (drops pay double), counted low so that the shots left decide.
inline constexpr float kTwoStarShotsLeft = 0.2f;
inline constexpr float kThreeStarShotsLeft = 0.4f;
inline constexpr float kClearedBoardScore = 1.2f;
// A win that pays nothing for the shots left: the upper stars ask for drops (they pay double).
inline constexpr std::array<uint32_t, 3> kDropStarWeights{50, 115, 135};

// A long level leaves the grid's last rows free: a shot lands only on a row of the grid, so a
// board down to row 99 could not be shot at.
inline constexpr int kLongLevelRows = 96;

inline constexpr std::array<PackProfile, 6> kProfiles{{
    // name         rows     colours  shots/group min intro clump      hard  xhard long coins  stars by shots
    {"normal",      8, 34,   3, 6,    1.20f, 0.90f, 12, 1.0f,  0.60f, 0.30f, 10, 50, 100, 0, 0, true},
    {"normal_a",    6, 24,   3, 5,    1.30f, 1.00f, 12, 0.15f, 0.65f, 0.40f, 10, 0,  0,  0, 0, true},
    {"hard",        18, 40,  4, 6,    1.10f, 0.90f, 20, 0.05f, 0.45f, 0.28f, 2,  5,  0,  0, 0, true},
    {"challenge",   10, 26,  3, 5,    1.15f, 0.90f, 15, 0.25f, 0.60f, 0.35f, 7,  0,  0,  3, 8, false},
    {"event",       10, 24,  3, 5,    1.30f, 1.00f, 15, 0.10f, 0.60f, 0.40f, 5,  0,  0,  0, 0, true},
    {"quick",       5, 12,   3, 4,    1.30f, 1.00f, 8,  0.10f, 0.70f, 0.50f, 0,  0,  0,  0, 0, true},
}};

// How an element is put on the board.
enum class Placement {
  kBall,        // a cell's ball becomes `value`, or a random kind from `value` to `valueMax`
  kColorBall,   // a cell's ball becomes `value` + its colour (mirrors, boxes)
  kCover,       // a colour ball gets the property `value` with a byte from `low` to `high`
  kBigCoin,     // a seven-cell big gold coin (the model resolves the marker)
  kCobweb,      // a cobweb core with arms on its used neighbours
};

struct Element {
  std::string_view name;
  int introLevel;
  Placement placement;
  int value;
  int valueMax;  // kBall: the last kind of the family (== value for one kind)
  int low;       // kCover byte range
  int high;
  int maxCount;
  // The first row it may stand in. A vortex draws in every ball that stays beside it, which the
  // auto attack does not foresee: next to the ceiling it could guard a last ball for good.
  int minRow = 1;
};

// Teaching ids: a ball kind teaches under its BallType value, a cover under 1000 + its Property.
inline constexpr int kCoverTeachBase = 1000;

inline constexpr auto B(BallType t) { return ToInt(t); }
inline constexpr auto P(Property p) { return static_cast<int>(p); }

// clang-format off
inline constexpr std::array<Element, 41> kSchedule{{
    {"ice",             6,   Placement::kCover,     P(Property::eIce), 0, 1, 1, 8},
    {"grey",            9,   Placement::kBall,      B(BallType::eGrey), B(BallType::eGrey), 0, 0, 6},
    {"bomb",            12,  Placement::kBall,      B(BallType::eBomb), B(BallType::eBomb), 0, 0, 3},
    {"lock",            16,  Placement::kCover,     P(Property::eLock), 0, 1, 2, 6},
    {"rainbow",         20,  Placement::kBall,      B(BallType::eRainbow), B(BallType::eRainbow), 0, 0, 3},
    {"rock",            24,  Placement::kBall,      B(BallType::eRock), B(BallType::eRock), 0, 0, 4},
    {"wings",           28,  Placement::kCover,     P(Property::eFly), 0, 1, 1, 5},
    {"lightning",       33,  Placement::kBall,      B(BallType::eLightning), B(BallType::eLightning), 0, 0, 2},
    {"block",           38,  Placement::kCover,     P(Property::eBlock), 0, 1, 3, 6},
    {"countdown",       44,  Placement::kCover,     P(Property::eCountdown), 0, 6, 12, 3},
    {"inkpot",          50,  Placement::kBall,      B(BallType::eInkpot), B(BallType::eInkpot), 0, 0, 2},
    {"mirror",          57,  Placement::kColorBall, B(BallType::eMirror), 0, 0, 0, 4},
    {"big coin",        64,  Placement::kBigCoin,   B(BallType::eBigGoldCoinCenter), 0, 0, 0, 1},
    {"horizontal bomb", 72,  Placement::kBall,      B(BallType::eHorizontalBomb), B(BallType::eHorizontalBomb), 0, 0, 2},
    {"slime",           80,  Placement::kCover,     P(Property::eSlime), 0, 1, 1, 6},
    {"iron chains",     90,  Placement::kCover,     P(Property::eIronChains), 0, 1, 2, 4},
    {"crystal",         100, Placement::kBall,      B(BallType::eCrystal), B(BallType::eCrystal), 0, 0, 3},
    {"hexagonal bomb",  110, Placement::kBall,      B(BallType::eHexagonalBomb), B(BallType::eHexagonalBomb), 0, 0, 2},
    {"wool",            120, Placement::kCover,     P(Property::eWool), 0, 1, 1, 6},
    {"multi box",       130, Placement::kBall,      B(BallType::eMultiColorBox), B(BallType::eMultiColorBox), 0, 0, 2},
    {"colour box",      145, Placement::kColorBall, B(BallType::eSingleColorBox), 0, 0, 0, 2},
    {"cask",            175, Placement::kBall,      B(BallType::eCask1), B(BallType::eCask3), 0, 0, 3},
    {"black hole",      190, Placement::kBall,      B(BallType::eBlackHole), B(BallType::eBlackHole), 0, 0, 1},
    {"lamber",          205, Placement::kCover,     P(Property::eLamber), 0, 1, 1, 5},
    {"mask",            220, Placement::kCover,     P(Property::eMask), 0, 1, 1, 4},
    {"add step",        240, Placement::kBall,      B(BallType::eAddStep), B(BallType::eAddStep), 0, 0, 2},
    {"water",           260, Placement::kCover,     P(Property::eWater), 0, 1, 1, 3},
    {"flip",            280, Placement::kCover,     P(Property::eFlip), 0, 1, 2, 4},
    {"pitcher",         300, Placement::kBall,      B(BallType::ePitcherClose), B(BallType::ePitcherOpen), 0, 0, 2},
    {"vortex",          330, Placement::kBall,      B(BallType::eVortex), B(BallType::eVortex), 0, 0, 1, 3},
    {"cobweb",          360, Placement::kCobweb,    P(Property::eCobweb), 0, 0, 0, 1},
    {"cannon",          400, Placement::kBall,      B(BallType::eCannonLeft), B(BallType::eCannonLeftBottom), 0, 0, 2},
    {"lava",            440, Placement::kBall,      B(BallType::eLava), B(BallType::eLava), 0, 0, 2},
    {"cloud",           480, Placement::kBall,      B(BallType::eCloud), B(BallType::eCloud), 0, 0, 3},
    {"slime bomb",      520, Placement::kBall,      B(BallType::eSlimebomb3), B(BallType::eSlimebomb7), 0, 0, 1},
    {"wooden cask",     560, Placement::kBall,      B(BallType::eWoodenCask1), B(BallType::eWoodenCask4), 0, 0, 2},
    {"tornado",         600, Placement::kBall,      B(BallType::eTornado), B(BallType::eTornado), 0, 0, 1},
    {"fairy bomb",      650, Placement::kBall,      B(BallType::eFairyBomb), B(BallType::eFairyBomb), 0, 0, 1},
    {"chomper",         800, Placement::kBall,      B(BallType::eChompyLeftClockwise), B(BallType::eChompyLeftBottomNonspinning), 0, 0, 1},
    {"archery",         850, Placement::kBall,      B(BallType::eArcheryLeftClockwise), B(BallType::eArcheryRightNonspinning), 0, 0, 1},
    {"iron lock",       900, Placement::kCover,     P(Property::eIronLock), 0, 1, 3, 3},
}};
// clang-format on

}  // namespace qb::levelpack
