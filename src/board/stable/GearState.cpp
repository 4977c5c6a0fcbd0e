/*
 * Sorts the gears in reach into those that share cells and those that don't, then rotates the
 * rings around each. Find fills both lists, and Spin takes the overlapping gears one by one before
 * starting the rest together. The model is rotated at once, while Circle moves the bubbles and
 * counts them. The last bubble of an overlapping gear calls Spin again, so the next gear reads a
 * board whose views match the model.
 */
#include "board/stable/GearState.h"

#include <algorithm>
#include <optional>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "foundation/HashSet.h"
#include "scene/actions/instant/VoPlace.h"
#include "scene/actions/move/VoCircleBy.h"

namespace qb {

namespace {
constexpr float kTurnTime = 0.1f;

// How one gear kind turns its outermost ring, and the kind its inner rings turn as.
struct GearKind {
  int32_t radius;
  int32_t shift;  // positions along the ring order
  float angle;    // degrees; negative turns clockwise on screen
  BallType inner;
};

// A full outer ring has 12 cells and an inner one 6, so shifts of 2 and 1 both make 60 degrees.
// Shift and angle must agree, or bubbles would circle to one cell and be placed in another.
std::optional<GearKind> KindOf(BallType type) {
  switch (type) {
    case BallType::eGear11: return GearKind{1, 1, -60, BallType::eGear11};
    case BallType::eGear12: return GearKind{1, -1, 60, BallType::eGear12};
    case BallType::eGear21: return GearKind{2, 2, -60, BallType::eGear11};
    case BallType::eGear22: return GearKind{2, -2, 60, BallType::eGear12};
    default: return std::nullopt;
  }
}

// The ring shifted along its order: the cell at ring[i] goes to the result's [i]. A ring cut
// short by the board's edge wraps around over the cells it has.
std::vector<IntCoord> Shifted(const std::vector<IntCoord>& ring, int32_t shift) {
  auto n = static_cast<int32_t>(ring.size());
  std::vector<IntCoord> targets;
  // Adding n before the second remainder handles negative shifts: in a ring of 6, index 0 with
  // shift -1 gives (-1 % 6 + 6) % 6 = 5.
  for (int32_t i = 0; i < n; ++i) targets.push_back(ring[static_cast<size_t>(((i + shift) % n + n) % n)]);
  return targets;
}
}  // namespace

void GearState::Find() {
  for (auto& list : gears) list.clear();
  int32_t top = board.GetTopRow();
  const LevelModel& model = Model();
  std::vector<IntCoord> found;
  ForEachCellUpward(1, [&](const IntCoord& cell, TileModel& tile) {
    if (!IsShown(tile) || !PropertyUtil::IsGearBall(tile.TypeId())) return;
    // A gear above the view counts if its rings reach the top row: with top at 5, a gear in row 3
    // needs radius 2, one in row 4 just 1.
    if (cell.row >= top || KindOf(tile.TypeId())->radius >= top - cell.row) found.push_back(cell);
  });
  if (found.empty()) return;
  std::vector<HashSet<IntCoord>> areas(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    model.Circles(found[i], KindOf(model.Tile(found[i]).TypeId())->radius, areas[i], nullptr, true);
  }
  auto overlap = [](const HashSet<IntCoord>& a, const HashSet<IntCoord>& b) {
    return std::any_of(a.begin(), a.end(), [&](const IntCoord& c) { return b.contains(c); });
  };
  for (size_t i = 0; i < found.size(); ++i) {
    for (size_t j = 0; j < found.size(); ++j) {
      // Sharing one cell is enough. If A overlaps B and B overlaps C, all three go into the first
      // list, each once because of the break.
      if (i != j && overlap(areas[i], areas[j])) {
        gears[0].push_back(found[i]);
        break;
      }
    }
  }
  std::sort(gears[0].begin(), gears[0].end());
  for (const IntCoord& gear : found) {
    if (std::find(gears[0].begin(), gears[0].end(), gear) == gears[0].end()) gears[1].push_back(gear);
  }
  Spin();
}

void GearState::Spin() {
  if (!gears[0].empty()) {
    IntCoord gear = gears[0].front();
    // Taken off the list before it turns, since its turn may call back into this method.
    gears[0].erase(gears[0].begin());
    Spin(gear, 0);
    return;
  }
  if (gears[1].empty()) {
    OnComplete();
    return;
  }
  for (const IntCoord& gear : gears[1]) Spin(gear, 1);
  // Without a single bubble to animate, no callback would report the end.
  if (counter == 0) OnComplete();
}

void GearState::Spin(const IntCoord& location, int32_t state) {
  LevelModel& model = Model();
  std::optional<GearKind> kind = KindOf(model.Tile(location).TypeId());
  if (!kind) return;
  if (IBubble* gear = board.layer.GetBubble(location)) gear->Spin();
  engine::Vec2 center = board.layer.ConvertToLocalPosition(location);
  for (int32_t r = kind->radius; r >= 1; --r) {
    std::vector<IntCoord> ring;
    model.Circles(location, r, ring, nullptr, false);
    std::vector<IntCoord> targets = Shifted(ring, kind->shift);
    // The views are looked up before the model moves, while every cell still names its own.
    std::vector<IBubble*> bubbles;
    std::vector<TileModel> copies;
    for (const IntCoord& cell : ring) {
      bubbles.push_back(board.layer.GetBubble(cell));
      board.layer.NegativeLaserRing(cell, model.Tile(cell).TypeId(), ITileNode::Argument());
      // A target cell is often the source of a later move, so writing directly would overwrite
      // models not yet moved.
      copies.push_back(model.Tile(cell).Clone());
    }
    for (size_t i = 0; i < ring.size(); ++i) model.Tile(targets[i]).Init(copies[i]);
    board.layer.MoveLaserRing(ring, targets);
    for (size_t i = 0; i < ring.size(); ++i) {
      if (bubbles[i] != nullptr) Circle(*bubbles[i], ring[i], targets[i], center, kind->angle, state);
    }
    // After the outer ring of a radius 2 gear, the ring at radius 1 turns with its own shift, in
    // the same direction.
    kind = KindOf(kind->inner);
  }
  if (state == 0 && counter == 0) Spin();
}

void GearState::Circle(IBubble& bubble, const IntCoord& from, const IntCoord& to, const engine::Vec2& center, float angle,
                       int32_t state) {
  engine::Handle<CCNode> node = bubble.Node();
  bubble.StopAllAction();
  // The turn is relative to the current position, so the bubble must start exactly on its cell to
  // end on the right one.
  bubble.SetPosition(board.layer.ConvertToLocalPosition(from));
  ++counter;
  auto turn = std::make_shared<VoCircleBy>(kTurnTime, center, angle);
  auto place = std::make_shared<VoPlace>(Point(board.layer.ConvertToLocalPosition(to)));
  RunOnNode(&bubble, {turn, place}, [this, node, to, state] {
    if (IBubble* moved = BubbleOf(node)) {
      // The view takes its new cell only on landing, and through the node, because the bubble may
      // have been removed meanwhile.
      moved->SetLocation(to);
      moved->SetTag(BoardQueries::GetTagForLocation(to));
    }
    board.layer.ActiveLaserRing(to);
    if (state == 1) {
      OnComplete();
    } else if (--counter == 0) {
      Spin();
    }
  });
}

}  // namespace qb
