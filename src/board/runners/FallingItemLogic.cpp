#include "board/runners/FallingItemLogic.h"

#include <algorithm>
#include <array>

#include "board/runners/ViewStepNames.h"
#include "board/runners/ViewStepUtil.h"
#include "board/turn/BoardContext.h"

namespace qb {

using namespace viewsteps;

namespace {

// The flying covers in the order they decide a cell's flight, and the order their lists launch.
constexpr std::array<Property, 4> kFlyingCovers{Property::eFly, Property::eGoldFly, Property::eBat, Property::eUFO};
constexpr std::array<Property, 4> kLaunchOrder{Property::eFly, Property::eBat, Property::eGoldFly, Property::eUFO};
constexpr float kMaxDuration = GameBoardActionDataSet::kAwaitOwnEnd;

// The working data of one detection pass.
struct Detection {
  Cells& Flyers(Property cover) { return flyers[std::find(kFlyingCovers.begin(), kFlyingCovers.end(), cover) - kFlyingCovers.begin()]; }

  std::array<Cells, 4> flyers;
  Cells plain;
  int32_t highestRow = 0;
  bool found = false;
};

// Whether a group can start at this cell in this pass.
bool CanStartGroup(BoardContext& board, const IntCoord& cell) {
  const LevelModel& model = board.levelModel();
  const TileModel& tile = model.Tile(cell);
  // The cell's own marks first: most cells are already in a group, and dying ones are few.
  if (!tile.IsUsed() || tile.isProcess || tile.isDropping || board.playLogic().dyings.contains(cell)) return false;
  // Only a cobweb core that does not float may start a group; cobweb arms never do.
  uint8_t cobweb = tile.PropertyValue(Property::eCobweb);
  return cobweb == 0 || (cobweb == 1 && !model.CobwebCoreFloating(cell));
}

enum class Hold { kFalls, kHeld, kLeftAlone };

// The hold test of a connected group found from `start`.
Hold TestGroup(BoardContext& board, const IntCoord& start, const Cells& group) {
  const LevelModel& model = board.levelModel();
  const HashSet<IntCoord>& dyings = board.playLogic().dyings;
  auto isDying = [&](const IntCoord& c) { return dyings.contains(c); };
  bool held = false;
  size_t clouds = 0;
  for (const IntCoord& cell : group) {
    const TileModel& tile = model.Tile(cell);
    if (cell.row == 0) {
      held = true;
      break;
    }
    if (uint8_t cobweb = tile.PropertyValue(Property::eCobweb); cobweb != 0) {
      if (cell == start && cobweb == 1) continue;
      return Hold::kLeftAlone;
    }
    if (tile.IsBall(BallType::eCloud)) {
      ++clouds;
      held = true;
      continue;
    }
    // Most passes run with no ball dying: then no ring needs looking at.
    if (!dyings.empty() && model.Circles_Count(cell, 1, isDying, true) > 0) {
      held = true;
      break;
    }
  }
  return !held || clouds == group.size() ? Hold::kFalls : Hold::kHeld;
}

// The centre of the big gold coin that a part belongs to: the part's type names its direction
// from the centre.
IntCoord BigCoinCentre(const IntCoord& part, BallType type) {
  return part.Core(static_cast<BallAlignement>(1 << (ToInt(type) - ToInt(BallType::eBigGoldCoinCenter))));
}

void LeaveCell(BoardContext& board, const IntCoord& cell, Detection& detection) {
  TileModel& tile = board.levelModel().Tile(cell);
  if (!tile.IsUsed() || tile.isDropping) return;
  board.layer.CheckFallingCollectItems(cell);
  for (Property cover : kFlyingCovers) {
    if (tile.HasProperty(cover)) {
      detection.Flyers(cover).push_back(cell);
      tile.isDropping = true;
      return;
    }
  }
  if (PropertyUtil::IsBigGoldCoinBall(tile.TypeId())) {
    board.playLogic().DeleteBubbleByMatchAt(BigCoinCentre(cell, tile.TypeId()), BallDeleteType::eByBomb, 0, BallType::eNull,
                                            engine::Vec2{0, 0});
    return;
  }
  detection.plain.push_back(cell);
  detection.highestRow = std::max(detection.highestRow, cell.row);
}

void DropPlainCells(BoardContext& board, const Detection& detection) {
  // The lowest rows fall first, then every `delaySpaceRows` rows upward one step later.
  const DropData& drop = board.dropData;
  int32_t rowsPerStep = std::max(1, drop.delaySpaceRows);
  for (const IntCoord& cell : detection.plain) {
    FallingItemLogic::Fall(board, cell, drop.delayTime * static_cast<float>((detection.highestRow - cell.row) / rowsPerStep));
  }
}

// The cell's bubble node, taken off cell lookups.
NodeHandle TakeNode(BoardContext& board, const IntCoord& cell) {
  IBubble* bubble = board.layer.EraseBubble(cell);
  return bubble ? bubble->Node() : NodeHandle{};
}

GameBoardActionDataSet& Queue(BoardContext& board, Kind kind, float duration, const IntCoord& cell, const NodeHandle& node) {
  return ViewStepUtil::Enqueue(board.playLogic().actions.FallingActions(), kind, duration, cell, node);
}

void DropCell(BoardContext& board, const IntCoord& cell, float delay, const NodeHandle& node) {
  TileModel& tile = board.levelModel().Tile(cell);
  GamePlayLogic& logic = board.playLogic();
  logic.statistics.falls.push_back({tile.TypeId(), Property::eBall, cell});
  if (tile.HasProperty(Property::eColor)) logic.statistics.falls.push_back({tile.SecondColor(), Property::eColor, cell});
  Queue(board, Kind::kItemFalling, 0, cell, node).delay = delay;
  board.turn.AddDropCountInLoop();
  if (tile.HasProperty(Property::eLaser)) board.layer.NegativeLaser(cell, tile.TypeId());
  tile.Reset();
}

// A flyer without a destination falls like a plain cell.
void LaunchWingedBall(BoardContext& board, const IntCoord& cell, Property cover) {
  LevelModel& model = board.levelModel();
  NodeHandle node = TakeNode(board, cell);
  Cells landing;
  model.TryFly(landing, cell, board.mapRows, board.FREE_SPACE_LINE);
  if (landing.empty()) {
    DropCell(board, cell, 0, node);
    return;
  }
  GameBoardActionDataSet& record = Queue(board, Kind::kItemFlying, kMaxDuration, cell, node);
  TileModel& destination = model.Tile(landing.back());
  destination.SetTag(cover);
  record.attachment().locations = std::move(landing);
  record.tiles.push_back(destination.Clone());
}

void LaunchGoldFly(BoardContext& board, const IntCoord& cell) {
  LevelModel& model = board.levelModel();
  NodeHandle node = TakeNode(board, cell);
  Cells path;
  model.FindGoldFlyPath(path, cell, board.GetVisibleRows());
  if (path.empty()) {
    DropCell(board, cell, 0, node);
    return;
  }
  GameBoardActionDataSet& record = Queue(board, Kind::kItemGoldFlying, kMaxDuration, cell, node);
  TileModel& end = model.Tile(path.back());
  end.Init(model.Tile(cell));
  end.SetTag(Property::eGoldFly);
  model.Tile(cell).Reset();
  record.attachment().locations = std::move(path);
}

void FlyUFO(BoardContext& board, const IntCoord& cell) {
  LevelModel& model = board.levelModel();
  TileModel& tile = model.Tile(cell);
  GameBoardActionDataSet& record = Queue(board, Kind::kItemUFOFlying, kMaxDuration, cell, TakeNode(board, cell));
  record.tiles.push_back(tile.Clone());
  if (!tile.serials.empty()) record.ItemPos2 = model.NextLocationForSerial(cell, *tile.serials.begin());
  tile.Reset();
}

void LaunchFlyers(BoardContext& board, Detection& detection) {
  for (Property cover : kLaunchOrder) {
    Cells& cells = detection.Flyers(cover);
    std::sort(cells.begin(), cells.end());
    for (const IntCoord& cell : cells) {
      if (cover == Property::eGoldFly) {
        LaunchGoldFly(board, cell);
      } else if (cover == Property::eUFO) {
        FlyUFO(board, cell);
      } else {
        LaunchWingedBall(board, cell, cover);
      }
    }
  }
}

// The copy a pass runs: the queued records, copying only those past the part that the copy kept
// from the last pass still matches.
void TakeSnapshot(GameBoardActionArray::List& snapshot, const GameBoardActionArray::List& queued) {
  if (snapshot.size() > queued.size() || !std::equal(snapshot.begin(), snapshot.end(), queued.begin())) snapshot.clear();
  snapshot.insert(snapshot.end(), queued.begin() + static_cast<std::ptrdiff_t>(snapshot.size()), queued.end());
}

// After a pass: the copy lets go of the records that left the queue, in copy order, as a
// cleared copy would, and keeps the others in their queue order.
void KeepQueued(GameBoardActionArray::List& snapshot, const GameBoardActionArray::List& queued) {
  size_t kept = 0;
  for (size_t slot = 0; slot < snapshot.size(); ++slot) {
    if (kept < queued.size() && snapshot[slot] == queued[kept]) {
      if (slot != kept) snapshot[kept] = std::move(snapshot[slot]);
      ++kept;
    } else {
      snapshot[slot].reset();
    }
  }
  snapshot.resize(kept);
}

}  // namespace

void FallingItemLogic::LaunchUFO(BoardContext& board, const IntCoord& location) { FlyUFO(board, location); }

bool FallingItemLogic::Update(BoardContext& board) {
  board.ResetBubbleState();
  LevelModel& model = board.levelModel();
  Detection detection;
  Cells group;
  // Room for a group as big as the board: the group of the held balls is most of it, every frame.
  group.reserve(static_cast<size_t>(model.RowCount()) * LevelMeta::MAX_COL);
  // The bottom line may lie past the grid's last row; the scan starts at that row at most.
  for (int32_t r = std::min(board.mapRows + 1, model.RowCount() - 1); r >= 0; --r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      IntCoord start(r, c);
      if (!CanStartGroup(board, start)) continue;
      group.clear();
      model.FindContactBubble(start, -1, false, group);
      if (group.empty() || TestGroup(board, start, group) != Hold::kFalls) continue;
      detection.found = true;
      // The first group to fall is mostly the whole of it.
      if (detection.plain.empty()) detection.plain.reserve(group.size());
      for (const IntCoord& cell : group) LeaveCell(board, cell, detection);
    }
  }
  DropPlainCells(board, detection);
  LaunchFlyers(board, detection);
  return detection.found;
}

void FallingItemLogic::Fall(BoardContext& board, const IntCoord& location, float delay) {
  DropCell(board, location, delay, TakeNode(board, location));
}

bool FallingItemLogic::Run(BoardContext& board, int32_t& flying, float dt) {
  GameBoardActionArray& actions = board.playLogic().actions;
  GameBoardActionArray::List& queued = actions.FallingActions();
  // The pass runs the records queued when it began, held by the board's kept copy; a pass run
  // from inside this one makes its own.
  static bool passing = false;
  GameBoardActionArray::List nested;
  GameBoardActionArray::List& snapshot = passing ? nested : actions.fallingPass;
  // The outer pass ends its claim on the kept copy however it ends, a view step's exception too.
  struct Claim {
    bool outer = !passing;
    ~Claim() {
      if (outer) passing = false;
    }
  } claim;
  passing = true;
  TakeSnapshot(snapshot, queued);
  // One view step for the whole pass (made per record, it cost an allocation each).
  const Record* current = nullptr;
  const GameBoardActionDataSet::ViewStep step = [&](GameBoardActionDataSet&) {
    const Record& record = *current;
    switch (record->actionType) {
      case Kind::kItemFalling:
        RunGameItemActionFalling(board, record);
        return;
      case Kind::kItemFlying:
        RunGameItemActionFlying(board, record);
        break;
      case Kind::kItemGoldFlying:
        RunGameItemActionGoldFlying(board, record);
        break;
      case Kind::kItemUFOFlying:
        RunGameItemActionUFOFlying(board, record);
        break;
      default:
        return;
    }
    ++flying;
  };
  for (size_t slot = 0; slot < snapshot.size(); ++slot) {
    const Record& record = snapshot[slot];
    current = &record;
    if (record->RunFallingCycle(dt, step)) actions.Retire(queued, slot, record.get());
  }
  GameBoardActionArray::Sweep(queued);
  bool ran = !snapshot.empty();
  KeepQueued(snapshot, queued);
  return ran;
}

void FallingItemLogic::RunGameItemActionFalling(BoardContext& board, const Record& theAction) {
  if (theAction->actionStatus != GameActionStatus::kRunning1) return;
  if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *theAction)) {
    if (bubble->GetTypeId() == BallType::eTornado) {
      bubble->Die();
    } else {
      board.layer.PlayDroppingAction(bubble, true, theAction->delay);
    }
  }
  theAction->actionStatus = GameActionStatus::kWaiting;
}

}  // namespace qb
