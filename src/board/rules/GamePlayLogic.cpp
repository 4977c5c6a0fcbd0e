/*
 * Applies removals to the board: the cell models change at once, while each visible effect is
 * queued as a record in the destroy list for later playback. A removal first lets covers absorb
 * the hit, then takes the ball through DeleteBubbleByMatchAt and RemoveBall, and counts it for the
 * turn and the statistics. A matched colour ball also acts on its neighbours, breaking wool and
 * lamber, dyeing crystals and setting off boxes, lava, coins and casks. Since the model runs ahead
 * of the view, whatever is needed from a tile must be read before Pop resets it.
 */
#include "board/rules/GamePlayLogic.h"

#include <algorithm>
#include <cmath>

#include "board/model/PropertyUtil.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Log.h"

namespace qb {

namespace {
constexpr float kFramesPerSecond = static_cast<float>(GameBoardActionDataSet::GameBoardAction_Action_FPS);
// 0 / 60 = 0 s at present, so the delays built on it add nothing until GameBoardMinAction_time is
// raised.
constexpr float kMinActionDelay = static_cast<float>(GameBoardActionDataSet::GameBoardMinAction_time) / kFramesPerSecond;

bool IsBoosterAlone(BallType t) {
  return t == BallType::ePropBomb || t == BallType::ePropBigBomb || t == BallType::ePropFreeBomb || t == BallType::ePropBlackHole;
}
}  // namespace

GamePlayLogic::GamePlayLogic(BoardContext& board, LevelModel& model) : board_(board), levelModel_(model) {}

// Only builds the record; nothing plays it until it is passed to Queue.
GameBoardActionDataSet::Ptr GamePlayLogic::Record(GameItemActionType kind, const IntCoord& cell, float delay, float duration) {
  auto record = GameBoardActionDataSet::Create(kind, duration, cell);
  record->delay = delay;
  return record;
}

// The list shares ownership, so the returned reference outlives the local pointer and stays valid
// when further records are queued. It lasts as long as something still holds the record.
GameBoardActionDataSet& GamePlayLogic::Queue(GameBoardActionDataSet::Ptr record) {
  actions.DestroyActions().push_back(record);
  return *record;
}

GameBoardActionDataSet& GamePlayLogic::Queue(GameItemActionType kind, const IntCoord& cell, float delay, float duration) {
  return Queue(Record(kind, cell, delay, duration));
}

// A cell without a piece leaves the record without a node rather than with a null one.
void GamePlayLogic::AddNode(GameBoardActionDataSet& record, ITileNode* piece) {
  if (piece != nullptr) record.nodes.push_back(piece->Node());
}

// Pop uses this because the ball goes; cover breaks use NodeAt because the ball stays in its cell.
ITileNode* GamePlayLogic::EraseNode(const IntCoord& cell) { return board_.layer.EraseBubble(cell); }

ITileNode* GamePlayLogic::NodeAt(const IntCoord& cell) { return board_.layer.GetBubble(cell); }

// The first cell is the centre, so the order in which the caller filled the list matters.
void GamePlayLogic::Sort(std::vector<IntCoord>& locations) {
  if (locations.size() > 1) Sort(locations, locations.front());
}

void GamePlayLogic::Sort(std::vector<IntCoord>& locations, const IntCoord& center) { IntCoord::SortByDistance(locations, center); }

// Gives one delay per cell, in the order of `locations`. The list must not be empty when the ring
// timing applies without a valid origin, because its first cell is then the reference.
std::vector<float> GamePlayLogic::DeleteDelays(const std::vector<IntCoord>& locations, const DeleteArgumentExt& argument) const {
  std::vector<float> delays;
  delays.reserve(locations.size());
  if (argument.useBallDeadSpead && ballDeadSpeed > 0) {
    // Cells pop in whole rings of distance from the reference.
    IntCoord reference = argument.origin.IsValid() ? argument.origin : locations.front();
    for (const IntCoord& cell : locations) {
      // Here ballDeadSpeed is seconds per ring. With a delay of 0.1, a speed of 0.05 and a
      // distance of 1.7, the ring is 2 and the cell pops at 0.2 s.
      delays.push_back(argument.delay + std::ceil(reference.Hexagonal_distance(cell)) * ballDeadSpeed);
    }
    return delays;
  }
  // Without ring timing all cells share one delay, and only bomb kinds add to it.
  float extra = PropertyUtil::IsBombBall(argument.typeId) ? bombDeadSpeed : 0.0f;
  delays.assign(locations.size(), argument.delay + kMinActionDelay + extra);
  return delays;
}

// Works in two passes, covers for all cells first and balls second, so every cover check sees the
// board before this call removes its unprotected balls. The caller's list comes back sorted. True
// means the list was not empty, not that a ball was removed.
bool GamePlayLogic::DeleteBubbles(std::vector<IntCoord>& locations, BallDeleteType type, const DeleteArgumentExt& argument) {
  if (locations.empty()) return false;
  // Must come before the delays, which match the cells by index and may take the first cell as
  // reference.
  Sort(locations);
  std::vector<float> delays = DeleteDelays(locations, argument);
  // Stays false throughout for onlyBubble, so those removals ignore covers.
  std::vector<bool> protectedByCover(locations.size(), false);
  if (!argument.onlyBubble) {
    for (size_t i = 0; i < locations.size(); ++i) {
      protectedByCover[i] = EffectAtByMatchAt(locations[i], type, delays[i], argument.typeId, &locations);
    }
  }
  for (size_t i = 0; i < locations.size(); ++i) {
    if (!protectedByCover[i]) DeleteBubbleByMatchAt(locations[i], type, delays[i], argument.typeId, argument.pos);
  }
  return true;
}

// The single-cell form: the cover is asked first, and the ball goes only if it was not protected.
void GamePlayLogic::DeleteBubbles(const IntCoord& coord, BallDeleteType type, float delay, BallType color,
                                  const std::vector<IntCoord>* bubbles) {
  if (!EffectAtByMatchAt(coord, type, delay, color, bubbles)) DeleteBubbleByMatchAt(coord, type, delay, color, {0, 0});
}

bool GamePlayLogic::DeleteCovers(std::vector<IntCoord>& bubbles, bool matched, bool useBallDeadSpead, float delay) {
  if (bubbles.empty()) return false;
  Sort(bubbles);
  const IntCoord first = bubbles.front();
  for (const IntCoord& cell : bubbles) {
    // Not rounded, and per frame: covers around a landing break within a millisecond of each other.
    float cellDelay = useBallDeadSpead && ballDeadSpeed > 0
                          ? delay + first.Hexagonal_distance(cell) * ballDeadSpeed / kFramesPerSecond
                          : delay + kMinActionDelay;
    // With ballDeadSpeed 0.06, a cell at distance 2 waits 2 * 0.06 / 60 = 0.002 s, where
    // DeleteDelays would give 0.12 s.
    EffectAt(cell, matched, cellDelay);
  }
  return true;
}

// Clears the property along with queueing the break, so a second hit in the same removal finds no
// wool and queues nothing. The cell must be on the board, because the tile is read unchecked.
void GamePlayLogic::BreakWool(const IntCoord& cell, float delay) {
  TileModel& tile = levelModel_.Tile(cell);
  if (!tile.HasProperty(Property::eWool)) return;
  tile.ResetProperty(Property::eWool);
  AddNode(Queue(GameItemActionType::kItemWoolBreak, cell, delay), NodeAt(cell));
}

// Wool breaks whether or not the hit was a match, while lamber needs a match. The ball itself is
// never removed here.
void GamePlayLogic::EffectAt(const IntCoord& location, bool matched, float delay) {
  if (!levelModel_.IsValidCoord(location)) return;
  BreakWool(location, delay);
  TileModel& tile = levelModel_.Tile(location);
  if (!matched || !tile.HasProperty(Property::eLamber)) return;
  GameBoardActionDataSet& record = Queue(GameItemActionType::kItemLamberBreak, location, delay);
  AddNode(record, NodeAt(location));
  // The lamber view step strips only the cover for this cause.
  record.deleteByType = BallDeleteType::eByMatching;
  tile.ResetProperty(Property::eLamber);
}

// Appends the cells that a ball of `ctype` at `beginCoord` would take. The listed boosters give
// just their own cell; other kinds search for a connected group.
void GamePlayLogic::FindDeleteBubble(const IntCoord& beginCoord, BallType ctype, std::vector<IntCoord>& coords, bool match) {
  if (IsBoosterAlone(ctype)) {
    coords.push_back(beginCoord);
    return;
  }
  board_.ResetBubbleState();
  levelModel_.FindContactBubble(beginCoord, ToInt(ctype), match, coords);
  // Two cells are dropped, three are kept. The size counts whatever `coords` already held, and
  // clearing drops that too, so pass in an empty list.
  if (match && coords.size() <= 2) coords.clear();
}

Dictionary<BallType, int32_t> GamePlayLogic::ColorCounts(const Rows& rows) const {
  Dictionary<BallType, int32_t> counts;
  // The end row is excluded and both ends are clamped: {-2, 9} on a board of 6 rows scans rows 0
  // to 5.
  for (int r = std::max(rows[0], 0); r < std::min(rows[1], levelModel_.RowCount()); ++r) {
    for (int c = 0; c < levelModel_.ColumnCount(r); ++c) {
      const TileModel& tile = levelModel_.Tile(r, c);
      // Balls under a closed flip, a cloak or lamber do not count.
      if (!tile.IsUsed() || tile.IsFlipClose() || tile.IsCloakHide() || tile.HasProperty(Property::eLamber)) continue;
      BallType kind = tile.TypeId();
      if (PropertyUtil::IsColorBall(kind)) {
        ++counts[kind];
        // A two-coloured ball counts once for each of its colours.
        if (tile.SecondColor() != BallType::eNull) ++counts[tile.SecondColor()];
      } else if (PropertyUtil::IsMirrorBall(kind)) {
        // Mirrors are counted under their own kind, not added to the matching colour.
        ++counts[kind];
      }
    }
  }
  return counts;
}

BallType GamePlayLogic::ColorMostCount(const Rows& rows) const {
  BallType most = BallType::eNull;
  int32_t mostCount = 0;
  for (const auto& [kind, count] : ColorCounts(rows)) {
    // Strictly greater, so on a tie the kind met first in the dictionary's order wins. With
    // nothing counted the result stays eNull.
    if (count > mostCount) {
      most = kind;
      mostCount = count;
    }
  }
  return most;
}

void GamePlayLogic::TrySetFireEnergyFull() { board_.layer.SetFireEnergyFull(); }

void GamePlayLogic::TrySetBombEnergyFull() { board_.layer.SetBombEnergyFull(); }

void GamePlayLogic::TryAddRemainingbubble(int32_t) {}

void GamePlayLogic::DeleteBubbleByMatchAt(const IntCoord& coord, BallDeleteType type, float delay, BallType typeColor,
                                          const engine::Vec2& pos) {
  // Level data (a coin part or a cobweb at the edge) can name a cell off the board.
  if (!levelModel_.IsValidCoord(coord)) {
    engine::Log::Warning("GamePlayLogic: no cell ({}, {}) on the board; nothing removed", coord.row, coord.col);
    return;
  }
  const TileModel& tile = levelModel_.Tile(coord);
  // Empty and already falling cells are skipped, so a ball listed twice is not counted twice once
  // its tile has been reset.
  if (!tile.IsUsed() || tile.isDropping) return;
  // Copied now because `tile` refers to the live cell, which the removal may reset before
  // CountRemoval needs these values.
  BallType kind = tile.TypeId();
  BallType second = tile.SecondColor();
  if (RemoveBall(coord, type, delay, typeColor, pos)) CountRemoval(coord, kind, second);
}

// A two-coloured ball counts as two destroyed balls for the turn but adds one eBall death here;
// RemoveColorBall may add the death of its second colour.
void GamePlayLogic::CountRemoval(const IntCoord& coord, BallType kind, BallType secondColor) {
  board_.turn.AddDestroyBall(kind);
  if (ToInt(secondColor) >= 1) board_.turn.AddDestroyBall(secondColor);
  statistics.dies.push_back({kind, Property::eBall, coord});
}

// Empties a cell and returns its queued record for the caller to complete. The order matters:
// attachments are handled while the tile still has its content, the piece is handed to the record,
// and the tile is reset last. Any reference to the tile shows an empty cell afterwards.
GameBoardActionDataSet& GamePlayLogic::Pop(const IntCoord& coord, GameItemActionType kind, float delay, bool withAttachments,
                                           float duration) {
  TileModel& tile = levelModel_.Tile(coord);
  if (withAttachments) DeleteAttachmentAt(tile, coord, delay);
  GameBoardActionDataSet& record = Queue(kind, coord, delay, duration);
  AddNode(record, EraseNode(coord));
  tile.Reset();
  return record;
}

bool GamePlayLogic::RemoveBall(const IntCoord& coord, BallDeleteType type, float delay, BallType typeColor, const engine::Vec2& pos) {
  BallType kind = levelModel_.Tile(coord).TypeId();
  if (PropertyUtil::IsColorBall(kind)) {
    RemoveColorBall(coord, type, delay);
    return true;
  }
  if (kind == BallType::eGrey) {
    RemoveGreyBall(coord, type, delay);
    return true;
  }
  // RemoveSpecialBall is tried only when RemoveBooster returns false; if both do,
  // DeleteBubbleByMatchAt counts nothing.
  return RemoveBooster(coord, kind, delay, pos) || RemoveSpecialBall(coord, kind, type, delay, typeColor, pos);
}

void GamePlayLogic::RemoveColorBall(const IntCoord& coord, BallDeleteType type, float delay) {
  // Pop resets the tile, yet the second colour and the neighbours' dyeing still need the ball as
  // it was.
  TileModel removed = levelModel_.Tile(coord).Clone();
  GameBoardActionDataSet& record = Pop(coord, GameItemActionType::kItemColorDelete, delay);
  record.combo = board_.combo;
  record.deleteByType = type;
  if (removed.HasProperty(Property::eColor)) statistics.dies.push_back({removed.SecondColor(), Property::eColor, coord});
  // Only a match reaches the neighbours; a colour ball removed for another cause leaves them alone
  // at this point.
  if (type == BallDeleteType::eByMatching) DeleteAtByAroundAt(removed, coord, type, delay);
  dyings.insert(coord);
}

// Unlike a colour ball, a grey one neither affects its neighbours nor enters `dyings`.
void GamePlayLogic::RemoveGreyBall(const IntCoord& coord, BallDeleteType type, float delay) {
  GameBoardActionDataSet& record = Pop(coord, GameItemActionType::kItemDelete, delay);
  record.combo = board_.combo;
  record.deleteByType = type;
}

// Lets each neighbour of a matched ball react. `tile` must be a copy of the removed ball, since
// its cell is already empty.
void GamePlayLogic::DeleteAtByAroundAt(const TileModel& tile, const IntCoord& coord, BallDeleteType deleteType, float delay) {
  levelModel_.Circles(coord, 1, [&](const IntCoord& cell) {
    TileModel& neighbour = levelModel_.Tile(cell);
    if (!neighbour.IsUsed() || neighbour.isDropping || neighbour.isProcess) return;
    // Comes before the flip and cloak test, so wool breaks on closed and hidden cells too.
    BreakWool(cell, delay);
    if (neighbour.IsFlipClose() || neighbour.IsCloakHide()) return;
    // Read before any dyeing, so a crystal coloured just below is still treated as a crystal for
    // the rest of this pass.
    BallType kind = neighbour.TypeId();
    if (kind == BallType::eCrystal && !neighbour.HasCoverPropertyPreventDyeing()) DyeCrystal(cell, tile, delay);
    if (!neighbour.CanDestroyByProp() || neighbour.HasProperty(Property::eUFO)) return;
    if (neighbour.HasProperty(Property::eLamber)) {
      AddNode(Queue(GameItemActionType::kItemLamberBreak, cell, delay), NodeAt(cell));
      neighbour.ResetProperty(Property::eLamber);
      // Lamber absorbs the hit: the ball beneath does not react to this match.
      return;
    }
    if (!neighbour.HasCoverPropertyWithoutCountdown()) ReactToMatchNextDoor(cell, kind, coord, deleteType, delay);
  }, false);
}

// Kinds outside these branches do not react. Box, lava and coin are popped without their
// attachments being handled.
void GamePlayLogic::ReactToMatchNextDoor(const IntCoord& cell, BallType kind, const IntCoord& matched, BallDeleteType deleteType,
                                         float delay) {
  if (kind == BallType::eMultiColorBox) {
    GameBoardActionDataSet& record = Pop(cell, GameItemActionType::kItemMultiColorBoxDelete, delay, false);
    // The box's tile is already reset here, and the cells filled in belong to the box's own
    // record, which AttachDyed then receives.
    DyeingColorByRainbowBubble(record.attachment().locations, cell, {matched});
    AttachDyed(record);
  } else if (kind == BallType::eLava) {
    Pop(cell, GameItemActionType::kItemDelete, delay, false);
    // Called after the pop, so the lava's own tile is already empty when its effect runs.
    DeleteBubbleByLava(cell, delay);
  } else if (PropertyUtil::IsGoldCoinBall(kind)) {
    Pop(cell, GameItemActionType::kItemGoldCoinDelete, delay, false);
  } else if (PropertyUtil::IsCaskBall(kind)) {
    StepCask(cell, GameItemActionType::kItemCaskDelete, BallType::eCask1, delay);
  } else if (PropertyUtil::IsWoodenCaskBall(kind)) {
    StepWoodenCask(cell, deleteType, delay);
  }
}

void GamePlayLogic::DyeCrystal(const IntCoord& cell, const TileModel& removed, float delay) {
  TileModel& crystal = levelModel_.Tile(cell);
  BallType kind = removed.TypeId();
  // A mirror's number is eMirror plus its colour's: if eMirror were 100, a mirror numbered 103
  // would dye the crystal with colour 3.
  crystal.SetTypeId(PropertyUtil::IsMirrorBall(kind) ? ToBallType(ToInt(kind) - ToInt(BallType::eMirror)) : kind);
  if (removed.SecondColor() != BallType::eNull) crystal.SetSecondColor(removed.SecondColor());
  GameBoardActionDataSet& record = Queue(GameItemActionType::kItemCrystalDyed, cell, delay);
  // The old piece must leave the layer before the new one is added to the same cell. If there is
  // none, the record simply has no node.
  if (IBubble* old = board_.layer.EraseBubble(cell)) {
    // The old crystal plays its dyeing above the new ball that takes its place.
    old->SetSortingOrder(old->GetSortingOrder() + 100);
    old->StopAllAction();
    AddNode(record, old);
  }
  // Built from the tile's property after the new colours are set, so the piece shows the dyed
  // ball.
  board_.layer.AddBubble(board_.layer.CreateBubble(*crystal.property, cell), cell);
}

}  // namespace qb
