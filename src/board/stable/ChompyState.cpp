/*
 * Plans a wave of steps on the model, animates it, then rescans the board and plans again until no
 * chomper is left. Run fills the chomper list, Run1 plans, Meet settles conflicts, and MoveBegan
 * and MoveEnded carry out each surviving step. The last step to end leads through StepsEnded and
 * Rescan to the next Run1, while an ended turn leads there through SpinEnded. A chomper is looked
 * up by its cell, so its location must be current whenever a callback asks for it. The counter
 * falls once per finished chomper, and the turn moves on at zero.
 */
#include "board/stable/ChompyState.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "scene/CCNode.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/instant/VoPlace.h"
#include "scene/actions/move/VoMoveTo.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
using State = ChompyState::Chompy::State;

// The chomper types must stay consecutive, three modes for each of six directions. The type at
// offset 7 has direction 7 / 3 = 2, right-top, and mode 7 % 3 = 1, anticlockwise.
constexpr int32_t kFirstChompy = ToInt(BallType::eChompyLeftClockwise);
constexpr int32_t kModes = 3;       // clockwise, anticlockwise, non-spinning
constexpr int32_t kDirections = 6;  // left, left-top, right-top, right, right-bottom, left-bottom
constexpr int32_t kNonSpinning = 2;
constexpr float kStepTime = 0.2f;
constexpr float kPauseTime = 0.1f;
constexpr float kEatTime = 0.05f;
constexpr float kEatenScale = 0.3f;

// The order runs clockwise around the cell, which SpinBegan relies on when it adds to a direction.
// It must also match the order of the ball types.
enum Direction : int32_t { kLeft, kLeftTop, kRightTop, kRight, kRightBottom, kLeftBottom };

int32_t DirectionOf(BallType type) { return (ToInt(type) - kFirstChompy) / kModes; }
int32_t ModeOf(BallType type) { return (ToInt(type) - kFirstChompy) % kModes; }
BallType ChompyType(int32_t direction, int32_t mode) { return ToBallType(kFirstChompy + kModes * direction + mode); }

IntCoord Neighbour(const IntCoord& cell, int32_t direction) {
  switch (direction) {
    case kLeft: return cell.Left();
    case kLeftTop: return cell.Left_top();
    case kRightTop: return cell.Right_top();
    case kRight: return cell.Right();
    case kRightBottom: return cell.Right_bottom();
    default: return cell.Left_bottom();
  }
}
}  // namespace

// All six values differ, so two chompers entering one cell from different sides have no tie. Meet
// reads this with at(), which throws for an alignment not listed here.
const std::map<BallAlignement, int32_t> ChompyState::PRIORITY = {
    {BallAlignement::kRightTop, 6}, {BallAlignement::kRight, 5},  {BallAlignement::kRightBottom, 4},
    {BallAlignement::kLeftTop, 3},  {BallAlignement::kLeft, 2},   {BallAlignement::kLeftBottom, 1},
};

void ChompyState::Chompy::Carry::Clear() {
  location = IntCoord::NPOS;
  tile = TileModel();
  bubble = {};
}

void ChompyState::Run() {
  // Everything kept from the previous shot is dropped here, because the same state object may run
  // again.
  needCheckFalling = false;
  moveing = 0;
  chompies.clear();
  std::vector<IntCoord> found;
  if (!Find(found)) return;
  for (const IntCoord& cell : found) {
    IBubble* bubble = board.layer.GetBubble(cell);
    chompies.push_back({State::kStep2, cell, bubble ? bubble->Node() : engine::Handle<CCNode>(), {}});
    ++counter;
  }
  Run1();
}

// Compares sizes because the caller's list may already hold cells; just those added by this call
// count. Dropping tiles are skipped, which also leaves out a chomper still in the middle of a
// step.
bool ChompyState::Find(std::vector<IntCoord>& locations) const {
  size_t before = locations.size();
  ForEachCell(board.GetDestroyRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (IsFreeToAct(tile) && !tile.isDropping && PropertyUtil::IsChompyBall(tile.TypeId())) locations.push_back(cell);
  });
  return locations.size() > before;
}

void ChompyState::Run1() {
  inWave = true;
  bool turning = false;
  std::vector<Data> plans;
  for (Chompy& chompy : chompies) {
    // A chomper still turning has nothing to plan, but it keeps this wave from ending in StandAll;
    // SpinEnded will start the next wave.
    if (chompy.state == State::kNone) {
      turning = true;
    } else if (chompy.state == State::kSpin) {
      SpinBegan(chompy.location);
      chompy.state = State::kNone;
      turning = true;
    } else if (std::optional<Data> plan = Step(chompy.location)) {
      plans.push_back(std::move(*plan));
    } else {
      // With no cell to step into, the chomper gives up its remaining steps and is set to turn in
      // the next wave.
      Stand(chompy.location);
    }
  }
  Meet(plans);
  std::erase_if(plans, [](const Data& d) { return !d.IsLive(); });
  // From here the plans hold the only copies of both cells' models: MoveBegan writes the first
  // into the target, and MoveEnded needs the second to decide about eating.
  for (const Data& plan : plans) {
    Model().Tile(plan.locations[0]).Reset();
    Model().Tile(plan.locations[1]).Reset();
    if (IBubble* chomper = BubbleOf(plan.bubbles[0])) chomper->SetTag(-1);
  }
  inWave = false;
  if (!plans.empty()) {
    for (const Data& plan : plans) MoveBegan(plan);
  } else if (!turning) {
    // No step is running and no turn was pending, so no callback would start another wave. The
    // shot has to be closed here.
    StandAll();
  }
}

// Works on the plans before a cell has changed, so cancelling one needs no undo. A chomper that
// merely loses a cell keeps its step count and may be planned again in the next wave.
void ChompyState::Meet(std::vector<Data>& plans) {
  if (plans.size() < 2) return;
  for (Data& d : plans) {
    if (!d.IsLive()) continue;
    // Read before any cancelling, since the direction is computed from locations[0], which Cancel
    // overwrites.
    int32_t mine = PRIORITY.at(d.Direction());
    for (Data& e : plans) {
      if (&e == &d || !e.IsLive() || e.locations[0] != d.locations[1] || e.locations[1] != d.locations[0]) continue;
      // Face to face: neither moves, both turn.
      for (const IntCoord& cell : {d.locations[0], e.locations[0]}) {
        Stand(cell);
        SpinBegan(cell);
      }
      d.Cancel();
      e.Cancel();
      break;
    }
    for (Data& e : plans) {
      if (!d.IsLive()) break;
      if (&e == &d || !e.IsLive() || e.locations[1] != d.locations[1]) continue;
      // Stepping right (5) beats stepping left (2) into the same cell, whichever plan comes first
      // in the list. A third plan for that cell is compared with the survivor in the same way.
      if (PRIORITY.at(e.Direction()) < mine) {
        e.Cancel();
      } else {
        d.Cancel();
      }
    }
  }
  // A chomper never steps onto another chomper, even one that moves away in this wave.
  for (Data& d : plans) {
    if (!d.IsLive() || !PropertyUtil::IsChompyBall(d.tiles[1].TypeId())) continue;
    d.Cancel();
    if (IBubble* chomper = BubbleOf(d.bubbles[0])) chomper->Stand();
  }
}

// Changes nothing itself. Rows grow downwards, so a target row below top in number lies above the
// view. Facing left-top, a chomper at the left edge turns to right-top, or to right-bottom if the
// target is also above the view.
std::optional<ChompyState::Data> ChompyState::Step(const IntCoord& location) const {
  const LevelModel& model = Model();
  BallType type = model.Tile(location).TypeId();
  int32_t direction = DirectionOf(type);
  int32_t top = board.GetTopRow();
  IntCoord target = Neighbour(location, direction);
  // Compares with the column count of the target's own row, because a diagonal step changes rows
  // and their lengths may differ.
  auto pastRight = [&](const IntCoord& c) { return c.col == model.ColumnCount(c.row); };
  switch (direction) {
    case kLeft:
      if (target.col == -1) direction = kRight;
      break;
    case kLeftTop:
      if (target.col == -1) {
        direction = target.row >= top ? kRightTop : kRightBottom;
      } else if (target.row < top) {
        direction = kLeftBottom;
      }
      break;
    case kRightTop:
      if (pastRight(target)) {
        direction = target.row >= top ? kLeftTop : kLeftBottom;
      } else if (target.row < top) {
        direction = kRightBottom;
      }
      break;
    case kRight:
      if (target.col == model.ColumnCount(location.row)) direction = kLeft;
      break;
    case kRightBottom:
      if (pastRight(target)) direction = kLeftBottom;
      break;
    case kLeftBottom:
      if (target.col == -1) direction = kRightBottom;
      break;
  }
  target = Neighbour(location, direction);
  // Below the last row of the grid there is no cell to step into.
  if (!model.IsValidCoord(target)) return std::nullopt;
  Data data;
  data.type = ChompyType(direction, ModeOf(type));
  data.locations = {location, target};
  // Clones are taken because Run1 resets both cells before the step is carried out.
  data.tiles = {model.Tile(location).Clone(), model.Tile(target).Clone()};
  for (size_t i = 0; i < 2; ++i) {
    if (IBubble* bubble = board.layer.GetBubble(data.locations[i])) data.bubbles[i] = bubble->Node();
  }
  return data;
}

void ChompyState::MoveBegan(const Data& data) {
  ++moveing;
  needCheckFalling = true;
  IBubble* chomper = BubbleOf(data.bubbles[0]);
  if (chomper) chomper->Active(ITileNode::Argument().Set(data.type));
  // The model reaches the target at once while the bubble is still on its way. isDropping marks
  // the cell as unsettled until MoveEnded clears it.
  TileModel& target = Model().Tile(data.locations[1]);
  target.Init(data.tiles[0]);
  target.SetTypeId(data.type);
  target.isDropping = true;
  if (chomper) chomper->SetSortingOrder(board.GetLocalZOrderForLocation(data.locations[1]));
  engine::Vec3 end = Point(board.layer.ConvertToLocalPosition(data.locations[1]));
  // The plan is captured by value, since the list it came from is gone when the animation ends.
  // The final place action puts the node exactly on the cell's point.
  RunOnNode(chomper, {std::make_shared<VoMoveTo>(kStepTime, end), std::make_shared<VoPlace>(end)}, [this, data] { MoveEnded(data); });
}

// Finds the chomper by its old cell, so its location may change only near the end. What it carried
// goes back to that old cell first, before PutUp can overwrite the record.
void ChompyState::MoveEnded(const Data& data) {
  const IntCoord& target = data.locations[1];
  Chompy* chompy = ChompyAt(data.locations[0]);
  if (chompy) PutDown(chompy->carriy);
  Model().Tile(target).isDropping = false;
  bool eaten = Eat(target, data.tiles[1]);
  if (IBubble* bubble = BubbleOf(data.bubbles[1])) {
    if (eaten) {
      bubble->SetTag(-1);
      engine::Handle<CCNode> node = data.bubbles[1];
      RunOnNode(bubble, {std::make_shared<VoScaleTo>(kEatTime, kEatenScale)}, [this, node] {
        if (IBubble* gone = BubbleOf(node)) gone->RemoveFromParent();
      });
    } else if (chompy && chompy->state == State::kStep2) {
      PutUp(chompy->carriy, data);
    } else {
      bubble->RemoveFromParent();
    }
  }
  if (IBubble* chomper = BubbleOf(data.bubbles[0])) board.layer.SetBubbleLocation(chomper, target);
  if (chompy) {
    // Counts down through the enum values: kStep2 (3) becomes kStep1 (2), then kSpin (1), so the
    // second step leads straight to the turn.
    chompy->state = static_cast<State>(static_cast<int32_t>(chompy->state) - 1);
    chompy->location = target;
  }
  StepsEnded();
}

// With three steps running, the first two to end just lower the count and the third starts the
// rescan. The next frame is awaited so the requested pass can act first.
void ChompyState::StepsEnded() {
  if (--moveing > 0) return;
  board.turn.SetNeedCheckFalling();
  NextFrame([this] { Rescan(); });
}

void ChompyState::Rescan() {
  std::vector<IntCoord> cells;
  Find(cells);
  HashSet<IntCoord> found(cells.begin(), cells.end());
  std::vector<Chompy> kept;
  for (Chompy& chompy : chompies) {
    // Claimed cells leave the set, so two entries cannot take the same one. Cells still in the set
    // at the end are not adopted, which keeps a chomper that has already finished from starting
    // again.
    if (found.erase(chompy.location) > 0) {
      kept.push_back(std::move(chompy));
      continue;
    }
    CCNode* node = chompy.bubble.Get();
    if (node == nullptr || node->GetParent() == nullptr) {
      --counter;
      continue;
    }
    // The bubble is still on the board but not at its recorded cell, so it is followed by its node
    // to wherever it now sits.
    auto moved = std::find_if(found.begin(), found.end(), [&](const IntCoord& cell) {
      IBubble* bubble = board.layer.GetBubble(cell);
      return bubble != nullptr && bubble->Node() == chompy.bubble;
    });
    if (moved != found.end()) {
      chompy.location = *moved;
      found.erase(*moved);
      kept.push_back(std::move(chompy));
      continue;
    }
    PutDown(chompy.carriy);
    --counter;
  }
  chompies = std::move(kept);
  if (chompies.empty()) {
    OnComplete();
  } else {
    Run1();
  }
}

void ChompyState::SpinBegan(const IntCoord& location) {
  TileModel& tile = Model().Tile(location);
  BallType type = tile.TypeId();
  IBubble* bubble = board.layer.GetBubble(location);
  engine::Handle<CCNode> node = bubble ? bubble->Node() : engine::Handle<CCNode>();
  int32_t mode = ModeOf(type);
  if (mode == kNonSpinning || bubble == nullptr) {
    RunOnNode(bubble, {std::make_shared<VoDelayTime>(kPauseTime)}, [this, location, node] { SpinEnded(location, node); });
    return;
  }
  // Anticlockwise adds 5 instead of subtracting 1, which keeps the remainder from going negative:
  // left (0) becomes (0 + 5) % 6 = 5, left-bottom.
  int32_t step = mode == 0 ? 1 : kDirections - 1;
  BallType turned = ChompyType((DirectionOf(type) + step) % kDirections, mode);
  // The model turns at once and the view catches up, so a later plan already reads the new
  // direction.
  tile.SetTypeId(turned);
  // The view calls back once, when its turn has ended.
  auto reported = std::make_shared<bool>(false);
  bubble->Spin(ITileNode::Argument().Set(turned).Set(ITileNode::Argument::Callback(Guard([this, location, node, reported](int) {
    if (*reported) return;
    *reported = true;
    SpinEnded(location, node);
  }))));
}

void ChompyState::SpinEnded(const IntCoord& location, const engine::Handle<CCNode>& node) {
  // Erasing from the list while Run1 is looping over it would invalidate that loop.
  if (inWave) {
    NextFrame([this, location, node] { SpinEnded(location, node); });
    return;
  }
  auto done = std::find_if(chompies.begin(), chompies.end(), [&](const Chompy& c) { return c.location == location; });
  if (done != chompies.end()) chompies.erase(done);
  if (IBubble* bubble = BubbleOf(node)) bubble->Stand();
  // If steps are still running, their end starts the next wave, so only the count is lowered.
  // Otherwise nobody else would, and Run1 is called here.
  if (chompies.empty() || moveing > 0) {
    OnComplete();
    return;
  }
  --counter;
  Run1();
}

void ChompyState::Stand(const IntCoord& location) {
  Chompy* chompy = ChompyAt(location);
  // A chomper already turning or waiting to turn is left alone, so it does not get a second turn.
  if (chompy == nullptr || (chompy->state != State::kStep1 && chompy->state != State::kStep2)) return;
  if (IBubble* bubble = BubbleOf(chompy->bubble)) bubble->Stand();
  chompy->state = State::kSpin;
}

void ChompyState::StandAll() {
  for (Chompy& chompy : chompies) {
    if (IBubble* bubble = BubbleOf(chompy.bubble)) bubble->Stand();
    if (chompy.carriy.location.IsValid()) {
      if (IBubble* carried = BubbleOf(chompy.carriy.bubble)) carried->RemoveFromParent();
      chompy.carriy.Clear();
      // The removed bubble leaves its cell empty, and its neighbours may have been hanging from
      // it.
      needCheckFalling = true;
    }
    --counter;
  }
  if (counter != 0) return;
  chompies.clear();
  OnComplete();
}

void ChompyState::OnComplete() {
  if (counter > 0) --counter;
  // With three chompers unfinished, two calls leave 1 and return; the third reaches zero and hands
  // over. A call at zero also hands over, as StandAll needs after doing its own counting.
  if (counter != 0) return;
  NextState();
  if (needCheckFalling) board.turn.SetNeedCheckFalling();
}

// Judges by the copy, because the cell itself now holds the chomper. The checks are ordered: a
// cobweb decides before a lock, and a lock before a chain. False means the bubble is carried or
// removed, not eaten.
bool ChompyState::Eat(const IntCoord& location, const TileModel& tile) {
  if (!tile.IsUsed()) return false;
  if (tile.HasProperty(Property::eCobweb)) {
    board.playLogic().DeleteCobweb(location, tile.CobwebAlignment());
    return true;
  }
  if (tile.HasProperty(Property::eIronLock)) {
    std::vector<IntCoord> freed;
    board.playLogic().DestroyConnectIronChains(freed, location);
    for (const IntCoord& cell : freed) {
      if (IBubble* bubble = board.layer.GetBubble(cell)) bubble->SetCover(Property::eIronChains, 0);
    }
    return true;
  }
  if (tile.HasProperty(Property::eIronChains)) {
    int32_t link = tile.PropertyValue(Property::eIronChains);
    constexpr int32_t kLeftEnd = 1, kMiddle = 2, kRightEnd = 3;
    // Eating the middle of a chain 1-2-2-2-3 leaves 1-3 on the left and 1-3 on the right, two
    // complete shorter chains.
    if (link == kLeftEnd || link == kMiddle) CutChain(location.Right(), kLeftEnd);
    if (link == kMiddle || link == kRightEnd) CutChain(location.Left(), kRightEnd);
    return true;
  }
  if (tile.HasProperty(Property::eCloak)) return !tile.IsCloakHide() || GamePlayConfig::ballChompyCanEatHiddenCloak;
  return true;
}

void ChompyState::CutChain(const IntCoord& neighbour, int32_t end) {
  if (!Model().IsValidCoord(neighbour)) return;
  TileModel& tile = Model().Tile(neighbour);
  Property link = Property::eIronChains;
  if (!tile.HasProperty(link)) {
    // A neighbour with neither chain nor lock is not part of the chain and stays as it is.
    if (!tile.HasProperty(Property::eIronLock)) return;
    link = Property::eIronLock;
  }
  tile.SetProperty(link, end);
  if (IBubble* bubble = board.layer.GetBubble(neighbour)) bubble->SetCover(link, end);
}

// The cell's own model now belongs to the chomper, so this clone is what PutDown later restores.
void ChompyState::PutUp(Chompy::Carry& carry, const Data& data) {
  carry.location = data.locations[1];
  carry.tile = data.tiles[1].Clone();
  carry.bubble = data.bubbles[1];
  if (IBubble* bubble = BubbleOf(carry.bubble)) bubble->SetTag(-1);
}

void ChompyState::PutDown(Chompy::Carry& carry) {
  if (!carry.location.IsValid()) return;
  IBubble* bubble = BubbleOf(carry.bubble);
  TileModel& tile = Model().Tile(carry.location);
  // Something else may have filled the cell meanwhile. It keeps the place, and the carried bubble
  // goes, so that one cell does not end up with two.
  if (tile.IsUsed()) {
    if (bubble) bubble->RemoveFromParent();
  } else {
    tile.Init(carry.tile);
    if (bubble) bubble->SetTag(BoardQueries::GetTagForLocation(carry.location));
  }
  carry.Clear();
}

// The pointer goes into the vector, so it must not be kept across an erase or the rebuild in
// Rescan.
ChompyState::Chompy* ChompyState::ChompyAt(const IntCoord& location) {
  auto it = std::find_if(chompies.begin(), chompies.end(), [&](const Chompy& c) { return c.location == location; });
  return it == chompies.end() ? nullptr : &*it;
}

}  // namespace qb
