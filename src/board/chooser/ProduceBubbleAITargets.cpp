// ProduceBubbleAI: the shot search.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/IAimLine.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
// Low enough to outweigh a block's 100000 many times over; kept in 64 bits so that several black
// holes can add up without overflow.
constexpr int64_t kBlackHoleWeight = std::numeric_limits<int32_t>::min();

// What a counted neighbour of a landing cell adds for a shot of `color`: the first rule that fits.
int64_t WeightOf(const TileModel& n, BallType color) {
  BallType t = n.TypeId();
  if (t == BallType::eBlackHole) return kBlackHoleWeight;
  // Stands before the block rule, so a neighbour with water or laser adds 0 even if it also has
  // the block property. A black hole is decided earlier and keeps its penalty.
  if (n.HasAnyProperty({Property::eWater, Property::eLaser})) return 0;
  if (n.HasProperty(Property::eBlock)) return 100000;
  if (t == BallType::eCloud) return 10000;
  if (t == BallType::eLava || t == BallType::eAlveolus || t == BallType::eLightning || PropertyUtil::IsCannonBall(t) ||
      PropertyUtil::IsArcheryBall(t)) {
    return 1000;
  }
  if (t == BallType::eMultiColorBox || PropertyUtil::IsSlimeBall(t) || PropertyUtil::IsSingleColorBall(t, false)) return 100;
  if (t == color && n.HasProperty(Property::eSlime)) return 1;
  return 0;
}

// Whether the shot search looks at a neighbour at all.
bool Counts(const TileModel& n, int32_t topRow, const IntCoord& cell) {
  return cell.row >= topRow && n.IsUsed() && !n.IsFlipClose() && !n.IsCloakHide() && !n.IsBall(BallType::eGrey);
}

// Heaviest first; on equal weights the larger cell (row, then column).
bool HeavierFirst(const ProduceBubbleAI::ShootTarget& a, const ProduceBubbleAI::ShootTarget& b) { return a.CompareTo(b) > 0; }
}  // namespace

int ProduceBubbleAI::ShootTarget::CompareTo(const ShootTarget& other) const {
  if (weight != other.weight) return weight < other.weight ? -1 : 1;
  return location.CompareTo(other.location);
}

void ProduceBubbleAI::FindShootTargetForColor(std::vector<ShootTarget>& targets, BallType color, bool) {
  // Any kind that is not a colour ball leaves the targets unchanged and costs no trace.
  if (PropertyUtil::IsColorBall(color)) AddTargetsForColor(targets, color, LandingCells());
}

void ProduceBubbleAI::AddTargetsForColor(std::vector<ShootTarget>& targets, BallType color, const std::vector<IntCoord>& landings) {
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) {
    // Expects one entry per aim angle with MIN_ANGLE first, as LandingCells builds it; a shorter
    // list would be read past its end.
    const IntCoord& cell = landings[static_cast<size_t>(angle - MIN_ANGLE)];
    if (!cell.IsValid()) continue;
    // The smallest angle to a cell stands for the cell.
    bool known = std::any_of(targets.begin(), targets.end(),
                             [&](const ShootTarget& t) { return t.color == color && t.location == cell; });
    if (known) continue;
    std::optional<int64_t> around = NeighbourWeight(cell, color);
    // No counted neighbour is different from a weight of 0: the first drops the landing, the
    // second still makes a target that a search without `match` may choose.
    if (!around) continue;
    ShootTarget target{color, cell, angle, *around};
    std::vector<IntCoord> group = GroupBeyond(cell, color);
    // Two balls in the group plus the one being shot make three, so countdowns add weight only
    // when the shot completes a match.
    if (group.size() > 1) {
      for (const IntCoord& g : group) {
        int32_t countdown = model_.Tile(g).PropertyValue(Property::eCountdown);
        // A lower countdown is more urgent: 1 adds 9000 and 3 adds 7000, while 10 adds nothing and
        // higher values subtract. A landing beside one cloud, with a group of 4 that holds a
        // countdown of 3, comes to 10000 + 7000 + 40 = 17040.
        if (countdown > 0) target.weight += 10000 - 1000 * countdown;
      }
    }
    target.weight += static_cast<int64_t>(group.size()) * 10;
    targets.push_back(target);
  }
}

std::optional<int64_t> ProduceBubbleAI::NeighbourWeight(const IntCoord& cell, BallType color) const {
  std::optional<int64_t> weight;
  int32_t topRow = board_.GetTopRow();
  model_.Circles(
      cell, 1,
      [&](const IntCoord& n) {
        const TileModel& tile = model_.Tile(n);
        // The first counted neighbour turns the empty result into a number, even when it adds 0.
        if (Counts(tile, topRow, n)) weight = weight.value_or(0) + WeightOf(tile, color);
      },
      false);
  return weight;
}

std::vector<IntCoord> ProduceBubbleAI::GroupBeyond(const IntCoord& cell, BallType color) {
  std::vector<IntCoord> group;
  // Bubble state is reset before and after the contact search, so that neither an earlier search
  // nor this one affects the next.
  board_.ResetBubbleState();
  model_.FindContactBubble(cell, ToInt(color), true, group);
  board_.ResetBubbleState();
  int32_t topRow = board_.GetTopRow();
  // Relies on the contact search listing the landing cell first. Rows above the view are removed
  // only afterwards, so balls in view still count when they connect through a hidden row.
  group.erase(group.begin());
  std::erase_if(group, [&](const IntCoord& c) { return c.row < topRow; });
  return group;
}

ProduceBubbleAI::Shot ProduceBubbleAI::FindShootBubbleAngleForColor(const HashSet<BallType>& balls, bool match) {
  std::vector<IntCoord> landings;
  return BestColorShot(balls, match, landings);
}

ProduceBubbleAI::Shot ProduceBubbleAI::BestColorShot(const HashSet<BallType>& balls, bool match, std::vector<IntCoord>& landings) {
  std::vector<ShootTarget> targets;
  for (BallType ball : balls) {
    if (!PropertyUtil::IsColorBall(ball)) continue;
    // An empty list means not traced yet, since a trace always yields one entry per angle, valid
    // or not.
    if (landings.empty()) landings = LandingCells();
    AddTargetsForColor(targets, ball, landings);
  }
  if (targets.empty()) return {};
  // Two colours can tie on the same cell and weight; the stable sort then keeps the ball that was
  // entered first.
  std::stable_sort(targets.begin(), targets.end(), HeavierFirst);
  const ShootTarget& best = targets.front();
  // With `match` set, a best weight of 0 or less, such as a landing beside a black hole, counts as
  // no shot. Without it the best target is returned however poor it is.
  if (match && best.weight <= 0) return {};
  return {best.color, best.angle};
}

ProduceBubbleAI::Shot ProduceBubbleAI::FindShootBubbleAngle(const std::array<BallType, 4>& balls) {
  // Keeps one search open across the colour and booster passes; the searches opened by the inner
  // calls nest inside it.
  IAimLine::Search search(aimLine_);
  std::vector<BallType> edge = BoardQueries::FindBubbleTypeVecInViewLine(board_);
  HashSet<BallType> held{balls[0], balls[1]};
  HashSet<BallType> candidates = edge.empty() ? held : HashSet<BallType>(edge.begin(), edge.end());
  // Only when some colour at the open edge is worth a shot does the player's pair get one; both
  // searches look at the same landings.
  std::vector<IntCoord> landings;
  // The held pair is searched without `match`, so it gets its best angle even at weight 0.
  // Boosters are not tried on this path, even if the pair yields no shot.
  if (BestColorShot(candidates, true, landings).Key != BallType::eNull) return BestColorShot(held, false, landings);
  if (balls[2] == BallType::eNull && balls[3] == BallType::eNull) return {};
  // Passes only the last two entries, fire before bomb, so the bomb is considered only when fire
  // finds nothing to burn.
  return BestPropShot(std::span(balls).subspan(2), landings);
}

ProduceBubbleAI::Shot ProduceBubbleAI::FindShootBubbleAngleForProp(std::span<const BallType> balls) {
  std::vector<IntCoord> landings;
  return BestPropShot(balls, landings);
}

ProduceBubbleAI::Shot ProduceBubbleAI::BestPropShot(std::span<const BallType> balls, std::vector<IntCoord>& landings) {
  IAimLine::Search search(aimLine_);
  // The boosters share this map without mixing their cells: an entry is made only together with a
  // cell, so any fire entry returns before the bomb is reached.
  AngleCells locations;
  for (BallType ball : balls) {
    if (ball == BallType::ePropFlame) FindShootTargetForPropFireBall(locations);
    if (ball == BallType::ePropBomb) {
      if (landings.empty()) landings = LandingCells();
      AddBombTargets(locations, landings);
    }
    if (locations.empty()) continue;
    // The largest set wins; on equal sizes the angle entered first.
    auto best = std::max_element(locations.begin(), locations.end(),
                                 [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (!best->second.empty()) return {ball, best->first};
  }
  return {};
}

void ProduceBubbleAI::FindShootTargetForPropBombBall(AngleCells& locations) { AddBombTargets(locations, LandingCells()); }

void ProduceBubbleAI::AddBombTargets(AngleCells& locations, const std::vector<IntCoord>& landings) {
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) {
    const IntCoord& cell = landings[static_cast<size_t>(angle - MIN_ANGLE)];
    if (!cell.IsValid()) continue;
    std::vector<IntCoord> cells;
    model_.FindBombRangeBubble(cell, GamePlayConfig::propBombRange, cells, false);
    // Indexing the map would create an entry, so an empty range must leave before that.
    if (cells.empty()) continue;
    locations[angle].insert(cells.begin(), cells.end());
  }
}

void ProduceBubbleAI::FindShootTargetForPropFireBall(AngleCells& locations) {
  IAimLine::Search search(aimLine_);
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) {
    const IAimLine::AimLineData& data = aimLine_.GetAimLineData(static_cast<float>(angle), true);
    auto known = locations.find(angle);
    // Stays null until a cell qualifies, so an angle that burns nothing gets no entry in the map.
    HashSet<IntCoord>* burnt = known != locations.end() ? &known->second : nullptr;
    IntCoord previous = IntCoord::NPOS;
    for (const engine::Vec2& dot : data.dotPath) {
      // The dots are world points already: each burns the board cell under it. Neighbouring
      // dots often lie in one cell, which the first of them has decided for all.
      IntCoord cell = board_.layer.ConverToIntCoord(board_.layer.ConvertToLocalPosition(dot));
      if (cell == previous) continue;
      previous = cell;
      // The range check comes before the tile lookup because dots may lie outside the board.
      if (!model_.IsValidCoord(cell) || (burnt != nullptr && burnt->contains(cell))) continue;
      const TileModel& tile = model_.Tile(cell);
      // Such tiles are left out of the count but do not end the path; the dots behind them are
      // still examined.
      if (!tile.IsUsed() || tile.HasProperty(Property::eIronChains) || tile.IsAnyBall({BallType::eRock, BallType::eBlackHole})) continue;
      if (burnt == nullptr) burnt = &locations[angle];
      burnt->insert(cell);
    }
  }
}

void ProduceBubbleAI::SortAngle(std::vector<int32_t>& angles) {
  if (angles.empty()) {
    // 0 lies outside the aim range and so marks a cell that no angle reaches.
    angles.push_back(0);
    return;
  }
  // 85 and 95 are equally far from 90; the stable sort keeps their input order, so an ascending
  // list puts 85 first.
  std::stable_sort(angles.begin(), angles.end(), [](int32_t a, int32_t b) { return std::abs(a - 90) < std::abs(b - 90); });
}

std::vector<int32_t> ProduceBubbleAI::FindShootBubbleAngleByIntCoords(std::span<const IntCoord> locations) {
  IAimLine::Search search(aimLine_);
  // One sweep of the angles serves all the locations. Each has its own list, so a repeated
  // location gets the same answer at each of its places.
  std::vector<std::vector<int32_t>> angles(locations.size());
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) {
    IntCoord cell = LandingCell(angle);
    for (size_t i = 0; i < locations.size(); ++i) {
      // The validity test keeps a failed trace from matching a requested location that is itself
      // NPOS.
      if (cell.IsValid() && cell == locations[i]) angles[i].push_back(angle);
    }
  }
  aimLine_.ResetLinePoint();
  std::vector<int32_t> result;
  for (std::vector<int32_t>& list : angles) {
    SortAngle(list);
    result.push_back(list.front());
  }
  return result;
}

std::vector<float> ProduceBubbleAI::FindShootBubbleAnglesByIntCoord(const IntCoord& location, int32_t bounce) {
  IAimLine::Search search(aimLine_);
  std::vector<float> result;
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) {
    // Traces directly instead of through LandingCell because the number of path points is needed
    // along with the cell.
    const IAimLine::AimLineData& data = aimLine_.GetAimLineData(static_cast<float>(angle), false);
    if (data.path.empty()) continue;
    if (bounce != 0 && data.path.size() != static_cast<size_t>(bounce)) continue;
    IntCoord cell = board_.layer.AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back());
    if (cell.IsValid() && cell == location) result.push_back(static_cast<float>(angle));
  }
  aimLine_.ResetLinePoint();
  return result;
}

}  // namespace qb
