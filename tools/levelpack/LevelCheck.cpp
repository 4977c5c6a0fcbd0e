/*
 * Checks a finished level in two stages and collects one message for each broken rule. Problems
 * first tests what needs no walk over the cells: the shots, colour switches, magazine, row count
 * and serial points. Only when these all hold does it go on to attachment and cell contents, since
 * both index the tiles by the row count. An empty result means that no rule was broken.
 */
#include "LevelCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "BoardShape.h"
#include "CeilingReach.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/PropertyUtil.h"

namespace qb::levelpack {

namespace {
// An unset tile counts as kind 0, just like an empty cell, so callers need no null test. Row and
// column are not range-checked here.
int Ball(const LevelMeta& m, const IntCoord& c) {
  const auto& v = m.tiles[c.row][c.col];
  return v ? (*v)[Index(Property::eBall)] : 0;
}

// What the launcher can be loaded with: plain colours and the boosters with a bubble of their own.
bool Launchable(uint32_t ball) {
  BallType t = ToBallType(static_cast<int32_t>(ball));
  return PropertyUtil::IsColorBall(t) || (ball >= 200 && ball <= 208 && t != BallType::ePropBigBomb);
}

void CheckAttachment(const LevelMeta& m, std::vector<std::string>& out) {
  auto seen = CeilingReach::Find(m.mapline_count, [&m](const IntCoord& c) { return Ball(m, c) != 0; });
  for (int r = 0; r < m.mapline_count; ++r) {
    for (int c = 0; c < LevelMeta::MAX_COL; ++c) {
      if (Ball(m, {r, c}) == 0) continue;
      // Odd rows are one cell shorter. Testing this before the reach result gives such a ball one
      // message with the real cause: in row 1 the last column is refused, in row 0 it only needs a
      // path.
      if (c == LevelMeta::MAX_COL - 1 && r % 2 == 1) {
        out.push_back(fmt::format("cell ({}, {}) lies past the end of an odd row", r, c));
      } else if (!seen[r][c]) {
        out.push_back(fmt::format("cell ({}, {}) hangs on nothing: no path of balls to the ceiling", r, c));
      }
    }
  }
}

void CheckCells(const LevelMeta& m, const LevelCheck::Rules& rules, std::vector<std::string>& out) {
  int colorBalls = 0;
  int goldCoins = 0;
  for (int r = 0; r < m.mapline_count; ++r) {
    for (int c = 0; c < LevelMeta::MAX_COL; ++c) {
      IntCoord at{r, c};
      BallType ball = ToBallType(Ball(m, at));
      const auto& v = m.tiles[r][c];
      int second = v ? (*v)[Index(Property::eColor)] : 0;
      // The ball's own colour and the cell's eColor byte go through the same test, with 0 standing
      // for no colour. The range test comes first because color - 1 indexes the switches.
      for (int color : {PropertyUtil::IsColorBall(ball) ? ToInt(ball) : 0, second}) {
        if (color != 0 && (color > kColorCount || m.isOpenBallRandom[color - 1] == 0)) {
          out.push_back(fmt::format("cell ({}, {}) holds colour {}, which the level does not switch on", r, c, color));
        }
      }
      // Random balls and crystals count as colour balls too, so a board with only those passes.
      colorBalls += PropertyUtil::IsColorBall(ball) || ball == BallType::eRand || ball == BallType::eCrystal ? 1 : 0;
      goldCoins += PropertyUtil::IsGoldCoinBall(ball) ? 1 : 0;
      if (ball == BallType::eBigGoldCoinLeftTop) {
        IntCoord centre = at.Right_bottom();
        std::vector<IntCoord> ring = centre.Circles(1);
        auto onBoard = [&m](const IntCoord& n) { return BoardShape::OnBoard(n, m.mapline_count); };
        bool fits = onBoard(centre) && std::all_of(ring.begin(), ring.end(), onBoard);
        if (!fits) out.push_back(fmt::format("the big coin marked at ({}, {}) does not fit the board", r, c));
      }
    }
  }
  if (colorBalls == 0) out.push_back("no colour ball to play against");
  if (rules.needGoldCoins && goldCoins == 0) out.push_back("a challenge level needs gold coins (kinds 56 to 60)");
}
}  // namespace

std::vector<std::string> LevelCheck::Problems(const LevelMeta& m, const Rules& rules) {
  std::vector<std::string> out;
  if (m.remainingbubble < 1 || m.remainingbubble > 255) out.push_back(fmt::format("{} shots: needs 1 to 255", m.remainingbubble));
  if (std::none_of(m.isOpenBallRandom.begin(), m.isOpenBallRandom.end(), [](uint16_t open) { return open != 0; })) {
    out.push_back("no colour switch is on");
  }
  for (uint32_t ball : m.magazine) {
    if (!Launchable(ball)) out.push_back(fmt::format("the magazine holds kind {}, which a launcher cannot hold", ball));
  }
  if (m.mapline_count < 1 || m.mapline_count > LevelMeta::MAX_ROW) out.push_back(fmt::format("{} rows: needs 1 to 100", m.mapline_count));
  if (m.serials.size() > 255) out.push_back("more than 255 serial groups");
  for (const auto& group : m.serials) {
    for (const auto& point : group) {
      if (!BoardShape::OnBoard({point[1], point[0]}, m.mapline_count)) {
        out.push_back(fmt::format("serial point ({}, {}) lies off the board", point[1], point[0]));
      }
    }
  }
  // A row count of 101 would lead the cell loops past the tiles, so they wait until the checks
  // above hold.
  if (!out.empty()) return out;
  CheckAttachment(m, out);
  CheckCells(m, rules, out);
  return out;
}

}  // namespace qb::levelpack
