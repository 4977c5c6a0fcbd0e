/*
 * Spreads water by one cell per connected group. FindGroup scans the visible rows and lets Flood
 * collect each group's water cells and dry neighbours, then Run draws one neighbour for each group
 * and Wet covers it. All groups are found before the first Wet, so a newly wet cell does not
 * spread in the same run.
 */
#include "board/stable/WaterSpreadState.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "foundation/ListExtend.h"

namespace qb {

void WaterSpreadState::Run() {
  if (board.shootingDataInLoop.hasDeleteBubble) return;
  for (Group& group : FindGroup()) {
    std::vector<IntCoord>& cells = group.arrounds;
    if (cells.empty()) continue;
    // A dry cell beside two water cells of the group is listed twice and would otherwise be drawn
    // more often.
    if (cells.size() > 1) ListExtend::Unique(cells);
    if (cells.size() > 1) Model().rand.Shuffle(cells);
    Wet(cells.front());
  }
}

std::vector<WaterSpreadState::Group> WaterSpreadState::FindGroup() const {
  std::vector<Group> groups;
  ForEachCell(board.GetVisibleRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (!IsShown(tile) || tile.HasProperty(Property::eUFO) || tile.HasTag(Property::eUFO) ||
        !tile.HasProperty(Property::eWater)) {
      return;
    }
    auto holds = [&](const Group& g) { return g.waters.contains(cell); };
    if (std::any_of(groups.begin(), groups.end(), holds)) return;
    // Flood passes only through colour bubbles, so a water cell on another kind of bubble can
    // touch a group without having been reached; it joins the first such group here.
    auto touches = [&](const Group& g) {
      return std::any_of(g.waters.begin(), g.waters.end(), [&](const IntCoord& water) { return water.Adjacent(cell); });
    };
    auto joined = std::find_if(groups.begin(), groups.end(), touches);
    if (joined == groups.end()) joined = groups.insert(groups.end(), Group{});
    Flood(cell, *joined);
  });
  return groups;
}

void WaterSpreadState::Flood(const IntCoord& cell, Group& group) const {
  group.waters.insert(cell);
  const LevelModel& model = Model();
  int32_t top = board.GetTopRow();
  std::vector<IntCoord> wet;
  model.Circles(cell, 1, [&](const IntCoord& next) {
    const TileModel& tile = model.Tile(next);
    if (next.row < top || !IsShown(tile) || tile.HasProperty(Property::eUFO) || !PropertyUtil::IsColorBall(tile.TypeId())) {
      return;
    }
    // A neighbour with nothing above it is a candidate, one under water extends the group, and one
    // under something else is ignored.
    if (!tile.HasAbove()) {
      group.arrounds.push_back(next);
    } else if (tile.HasProperty(Property::eWater)) {
      wet.push_back(next);
    }
  }, false);
  for (const IntCoord& next : wet) {
    // Tested just before each call, since an earlier branch may have reached the cell meanwhile;
    // without it two adjacent water cells would call each other endlessly.
    if (!group.waters.contains(next)) Flood(next, group);
  }
}

void WaterSpreadState::Wet(const IntCoord& cell) {
  Model().Tile(cell).SetProperty(Property::eWater, 1);
  IBubble* bubble = board.layer.GetBubble(cell);
  ICover* cover = bubble ? bubble->AddCover(Property::eWater, 1) : nullptr;
  if (cover != nullptr) cover->Show();
}

}  // namespace qb
