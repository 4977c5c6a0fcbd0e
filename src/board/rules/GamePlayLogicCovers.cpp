// GamePlayLogic: cover hits, attachments, chains, slime and the targets of fairies and dandelions.
#include <algorithm>
#include <array>

#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "foundation/ListExtend.h"

namespace qb {

namespace {
using Kind = GameItemActionType;
constexpr float kMaxDuration = GameBoardActionDataSet::kAwaitOwnEnd;
// The fairy scans this many rows above the bottom line, whatever the level's free space.
constexpr int32_t kFairyRows = 11;

// Ties an attachment property to the record that pays it out. The table's order is what decides
// between two attachments on one ball, so moving a row changes the payout.
struct AttachmentRecord {
  Property property;
  Kind kind;
  float duration;
};
// In precedence order: only the first attachment a ball carries pays out.
constexpr std::array<AttachmentRecord, 9> kAttachments{{
    {Property::eFire, Kind::kFireEnergyAdd, kMaxDuration},
    {Property::eFairy, Kind::kItemFairyAttack, kMaxDuration},
    {Property::eDandelion, Kind::kItemDandelionAttack, kMaxDuration},
    {Property::eBat, Kind::kItemBatBreak, 0},
    {Property::eBombEnergy, Kind::kBombEnergyAdd, 0},
    {Property::eAdd2Ball, Kind::kAdd2BallAdd, 0},
    {Property::eRainBowCard, Kind::kRainBowCardAdd, 0},
    {Property::eDiceFrag, Kind::kDiceFragAdd, 0},
    {Property::eBadges, Kind::kBadgesAdd, 0},
}};

// Judges by kind, except for the UFO, which is a property: a ball carrying one qualifies whatever
// its kind. A tile that passes here is never tested against the second choice.
bool IsFairyFirstChoice(const TileModel& tile) {
  BallType t = tile.TypeId();
  return PropertyUtil::IsColorBall(t) || PropertyUtil::IsBombBall(t) || PropertyUtil::IsMirrorBall(t) ||
         PropertyUtil::IsMegacellBall(t) || PropertyUtil::IsInkpotBall(t) || PropertyUtil::IsSlimeBall(t) ||
         PropertyUtil::IsAddStepBall(t) || PropertyUtil::IsArcheryBall(t) || PropertyUtil::IsSingleColorBall(t, true) ||
         PropertyUtil::IsCaskBall(t) || PropertyUtil::IsWoodenCaskBall(t) || PropertyUtil::IsCannonBall(t) ||
         PropertyUtil::IsDyeCannonBall(t) || t == BallType::eMultiColorBox || t == BallType::eLightning || t == BallType::eFairyBomb ||
         t == BallType::eHorizontalBomb || t == BallType::eHexagonalBomb || t == BallType::eCloud || tile.HasProperty(Property::eUFO);
}

// Lamber is tested as a property, so a ball of an otherwise unlisted kind becomes a target through
// its cover. A colour ball under lamber still counts as a first choice.
bool IsFairySecondChoice(const TileModel& tile) {
  BallType t = tile.TypeId();
  return PropertyUtil::IsPitcherBall(t) || PropertyUtil::IsChompyBall(t) || PropertyUtil::IsGearBall(t) || t == BallType::eGrey ||
         t == BallType::eLeaf || t == BallType::eCrystal || t == BallType::eSheep || t == BallType::eTransparent ||
         tile.HasProperty(Property::eLamber);
}

// Narrower than the fairy's first choice: every kind here is also in that list, but bombs, casks,
// cannons and UFO carriers are left out.
bool IsDandelionTarget(const TileModel& tile) {
  BallType t = tile.TypeId();
  return PropertyUtil::IsColorBall(t) || PropertyUtil::IsMirrorBall(t) || PropertyUtil::IsMegacellBall(t) ||
         PropertyUtil::IsInkpotBall(t) || PropertyUtil::IsSlimeBall(t) || PropertyUtil::IsAddStepBall(t) || t == BallType::eCloud ||
         t == BallType::eMultiColorBox || PropertyUtil::IsSingleColorBall(t, true);
}
}  // namespace

// Tries the covers in a fixed order and stops at the first one that settles the hit, so a lock
// over ice loses a stage while the ice stays untouched. True tells the caller to leave the cell
// alone; false lets it go on to remove the ball.
bool GamePlayLogic::EffectAtByMatchAt(const IntCoord& coord, BallDeleteType deleteType, float delay, BallType color,
                                      const std::vector<IntCoord>* bubbles) {
  // A cell off the board or without a piece reports false before its model is touched.
  if (!levelModel_.IsValidCoord(coord) || board_.layer.GetBubble(coord) == nullptr) return false;
  TileModel& tile = levelModel_.Tile(coord);
  bool result = false;
  if (tile.HasProperty(Property::eUFO)) {
    // The ball leaves with its UFO; the steps below find the cell empty.
    HitUFO(coord);
    result = true;
  } else {
    // Breaking wool does not set the result, so the same hit goes on to what lies beneath. Wool
    // over ice breaks both in one call, and the ice then returns true.
    BreakWool(coord, delay);
  }
  if (tile.HasProperty(Property::eLock)) {
    // Returns true even when the last stage goes: the hit is spent on the lock, and the ball waits
    // for another one.
    HitStagedCover(coord, Property::eLock, Kind::kItemLockBreak, delay);
    return true;
  }
  if (tile.HasProperty(Property::eWater)) {
    tile.ResetProperty(Property::eWater);
    GameBoardActionDataSet& record = Queue(Kind::kItemWaterBreak, coord, delay);
    AddNode(record, NodeAt(coord));
    record.coverType = Property::eWater;
    return true;
  }
  if (tile.HasProperty(Property::eIce)) {
    HitIce(coord, delay, bubbles);
    return true;
  }
  // Chains are neither broken nor counted as taking the hit, and the covers tested below are
  // skipped. DestroyConnectIronChains releases them when the row's lock is hit.
  if (tile.HasProperty(Property::eIronChains)) return result;
  if (tile.HasProperty(Property::eIronLock)) {
    HitIronLock(coord, delay);
    return true;
  }
  if (tile.HasProperty(Property::eCobweb)) {
    // A web does not shield its ball: without a UFO the result is still false, so the web and the
    // ball can go in one hit.
    HitCobweb(coord, deleteType, delay, color);
    return result;
  }
  if (tile.HasProperty(Property::eBlock)) {
    HitStagedCover(coord, Property::eBlock, Kind::kItemBlockBreak, delay);
    return true;
  }
  if (tile.HasProperty(Property::eLamber)) {
    HitLamber(coord, delay);
    return true;
  }
  return result;
}

void GamePlayLogic::HitUFO(const IntCoord& coord) {
  TileModel& tile = levelModel_.Tile(coord);
  // The UFO flies off with its ball at once, outside the delete's stagger.
  auto record = Record(Kind::kItemUFOFlying, coord, 0, kMaxDuration);
  AddNode(*record, EraseNode(coord));
  // The copy and the next location must be taken before the reset at the end, which empties the
  // model they are read from. Only the first serial is used; with none, ItemPos2 keeps its
  // default.
  record->tiles.push_back(tile.Clone());
  if (!tile.serials.empty()) record->ItemPos2 = levelModel_.NextLocationForSerial(coord, *tile.serials.begin());
  // Goes to the falling list directly, whereas Queue would put it among the destroy actions.
  actions.FallingActions().push_back(record);
  tile.Reset();
}

void GamePlayLogic::HitStagedCover(const IntCoord& coord, Property cover, GameItemActionType kind, float delay) {
  TileModel& tile = levelModel_.Tile(coord);
  // Reduced before the value is read, so the record carries what is left: a cover at 2 reports 1.
  // The piece stays on the grid, since NodeAt does not detach it.
  tile.Reduce(cover);
  GameBoardActionDataSet& record = Queue(kind, coord, delay);
  AddNode(record, NodeAt(coord));
  record.addInt = tile.PropertyValue(cover);
  record.coverType = cover;
}

void GamePlayLogic::HitIce(const IntCoord& coord, float delay, const std::vector<IntCoord>* bubbles) {
  GameBoardActionDataSet& record = Queue(Kind::kItemIceBreak, coord, delay);
  AddNode(record, NodeAt(coord));
  record.coverType = Property::eIce;
  std::vector<IntCoord> iced;
  // The spread is worked out while this cell still has its ice; the cell is cleared only
  // afterwards. Cells in `bubbles` are passed along so that ice does not land on balls going in
  // the same delete.
  levelModel_.IceSpread(iced, coord, bubbles);
  levelModel_.Tile(coord).ResetProperty(Property::eIce);
  for (const IntCoord& cell : iced) {
    GameBoardActionDataSet& spread = Queue(Kind::kItemIceSpread, cell, delay);
    IBubble* ball = board_.layer.GetBubble(cell);
    // The spread record is already queued at this point, so a cell without a piece still gets one,
    // just without a node.
    if (ball == nullptr) continue;
    // The spread cover shows only when its record plays.
    if (ICover* cover = ball->AddCover(Property::eIce, 1)) {
      cover->SetVisible(false);
      AddNode(spread, cover);
    }
  }
}

void GamePlayLogic::HitIronLock(const IntCoord& coord, float delay) {
  GameBoardActionDataSet& record = Queue(Kind::kItemIronLockBreak, coord, delay);
  // The freed cells are written straight into the record's attachment, so the record lists each
  // chain that went with the lock.
  DestroyConnectIronChains(record.attachment().locations, coord);
  levelModel_.Tile(coord).ResetProperty(Property::eIronLock);
}

void GamePlayLogic::HitCobweb(const IntCoord& coord, BallDeleteType deleteType, float delay, BallType color) {
  TileModel& tile = levelModel_.Tile(coord);
  GameBoardActionDataSet& record = Queue(Kind::kItemCobwebBreak, coord, delay);
  AddNode(record, NodeAt(coord));
  // The alignment is read before the web is cleared. The clearing must also come before the calls
  // below: they can hit this same cell again, and a web still present would lead back here.
  BallAlignement align = tile.CobwebAlignment();
  tile.ResetProperty(Property::eCobweb);
  if (align == BallAlignement::kCenter) {
    GameBoardActionDataSet::Attachment& attachment = record.attachment();
    attachment.locations = FreeCobwebArms(coord);
    for (const IntCoord& arm : attachment.locations) {
      if (ITileNode* piece = NodeAt(arm)) attachment.nodes.push_back(piece->Node());
    }
    // The core's own ball is hit again now that its web is gone, so a remaining cover such as a
    // block takes this second hit in place of the ball.
    if (tile.CanDestroyByProp()) DeleteBubbles(coord, deleteType, delay, color, nullptr);
    return;
  }
  IntCoord core = coord.Core(align);
  // With arms A and B on one core, hitting A does nothing more because B still points at it.
  // Hitting B leaves the core bare, and the core then takes a hit of its own, its outer covers
  // first.
  if (IsBareCore(core, coord)) EffectAtByMatchAt(core, deleteType, delay, color, nullptr);
}

void GamePlayLogic::HitLamber(const IntCoord& coord, float delay) {
  GameBoardActionDataSet& record = Queue(Kind::kItemLamberBreak, coord, delay);
  // Lamber goes together with its ball: the piece is detached and the whole cell reset.
  // EffectAtByMatchAt still returns true, so the caller does not remove the ball a second time.
  AddNode(record, EraseNode(coord));
  // The lamber view step takes cover and ball together for this cause.
  record.deleteByType = BallDeleteType::eByBomb;
  levelModel_.Tile(coord).Reset();
}

std::vector<IntCoord> GamePlayLogic::FreeCobwebArms(const IntCoord& core) {
  std::vector<IntCoord> arms;
  levelModel_.CobwebCoreDeath(arms, core);
  for (const IntCoord& arm : arms) levelModel_.Tile(arm).ResetProperty(Property::eCobweb);
  return arms;
}

bool GamePlayLogic::IsBareCore(const IntCoord& core, const IntCoord& arm) const {
  if (!levelModel_.IsValidCoord(core) || !levelModel_.Tile(core).HasProperty(Property::eCobweb)) return false;
  std::vector<IntCoord> arms;
  levelModel_.CobwebCoreDeath(arms, core);
  // Ignoring `arm` makes the answer the same whether or not its web is already cleared: HitCobweb
  // asks after clearing it, DeleteCobweb before. An empty list also counts as bare.
  return std::none_of(arms.begin(), arms.end(), [&arm](const IntCoord& other) { return other != arm; });
}

void GamePlayLogic::DeleteAttachmentAt(const TileModel& tile, const IntCoord& coord, float delay) {
  for (const AttachmentRecord& attachment : kAttachments) {
    if (!tile.HasProperty(attachment.property)) continue;
    GameBoardActionDataSet& record = Queue(attachment.kind, coord, delay, attachment.duration);
    if (attachment.kind == Kind::kItemFairyAttack) {
      record.color = 1;
      record.relocatable = true;
    }
    // Stops at the first match: a ball with both a fairy and a badge queues only the fairy's
    // record. A ball with no attachment queues nothing.
    return;
  }
}

// Queues no record for the arms; their covers are changed on the pieces at once, whereas HitCobweb
// hands the arms to its record. Clearing the web at `location` itself is left to the caller.
void GamePlayLogic::DeleteCobweb(const IntCoord& location, BallAlignement align) {
  if (align == BallAlignement::kCenter) {
    for (const IntCoord& arm : FreeCobwebArms(location)) {
      if (IBubble* ball = board_.layer.GetBubble(arm)) {
        ball->SetCover(ITileNode::Argument().Set(Property::eCobweb).SetBranch(0).Set(&board_.layer));
      }
    }
    return;
  }
  // The arm going away is the caller's to clear; without it, a core left with no arm goes too.
  IntCoord core = location.Core(align);
  if (IsBareCore(core, location)) DeleteBubbles(core, BallDeleteType::eByBomb, 0, BallType::eNull, nullptr);
}

void GamePlayLogic::DestroyConnectIronChains(std::vector<IntCoord>& coords, const IntCoord& coord) {
  auto release = [&](int col, uint8_t low, uint8_t high, uint8_t end) {
    TileModel& tile = levelModel_.Tile(coord.row, col);
    uint8_t chain = tile.PropertyValue(Property::eIronChains);
    // A value outside the range ends the walk without releasing that cell, so a walk to the left
    // stops at a right end (3), which belongs to another chain.
    if (!tile.IsUsed() || tile.IsFlipClose() || chain < low || chain > high) return false;
    tile.ResetProperty(Property::eIronChains);
    coords.emplace_back(coord.row, col);
    // Tells the loop whether to go on. With the lock in column 3 and chains 1, 2 in columns 1, 2
    // and 2, 3 in columns 4, 5, the cells are listed as 2, 1, 4, 5.
    return chain != end;
  };
  // Chain values: 1 the left end, 2 a middle link, 3 the right end.
  for (int col = coord.col - 1; col >= 0 && release(col, 1, 2, 1); --col) {
  }
  for (int col = coord.col + 1; col < levelModel_.ColumnCount(coord.row) && release(col, 2, 3, 3); ++col) {
  }
}

void GamePlayLogic::TrySmileSpread(std::vector<IntCoord>& coords, const IntCoord& coord, int32_t range) {
  // Slime bombs 9 and 11 ask for rings past the ring tables; they spread as far as the tables go.
  levelModel_.Circles(coord, std::min(range, 3), [&](const IntCoord& cell) {
    TileModel& tile = levelModel_.Tile(cell);
    // Slime settles only on a visible, resting colour ball with nothing above it; other cells are
    // passed over and do not stop the spread further in.
    if (!tile.IsUsed() || tile.isDropping || !tile.IsColorBall() || tile.IsFlipClose() || tile.IsCloakHide() ||
        tile.HasProperty(Property::eUFO) || tile.HasAbove()) {
      return;
    }
    tile.SetProperty(Property::eSlime, 1);
    coords.push_back(cell);
  }, true);
}

void GamePlayLogic::ForEachTarget(int32_t span, Property reservation,
                                  const std::function<void(const IntCoord&, const TileModel&)>& visit) const {
  // From `span` rows above the bottom line down to the bottom line, which may lie one past the
  // last row.
  int32_t bottom = std::min(board_.mapRows, levelModel_.RowCount() - 1);
  // Both ends are included: with mapRows 14 and a span of 11 the scan covers rows 3 to 14, or 3 to
  // 13 when the level has 14 rows. A span larger than mapRows starts at row 0.
  for (int r = std::max(0, board_.mapRows - span); r <= bottom; ++r) {
    for (int c = 0; c < levelModel_.ColumnCount(r); ++c) {
      const TileModel& tile = levelModel_.Tile(r, c);
      // The reservation tag differs between fairies and dandelions, so a cell held by one can
      // still be picked by the other, but not twice by the same kind.
      if (!tile.HasTag(reservation) && tile.IsUsed() && !tile.IsFlipClose() && !tile.HasProperty(Property::eLaser) &&
          !tile.HasProperty(Property::eIronChains) && !tile.HasProperty(Property::eCloak, 2)) {
        visit({r, c}, tile);
      }
    }
  }
}

bool GamePlayLogic::ReserveTargets(std::vector<IntCoord>& candidates, int32_t count, Property reservation,
                                   std::vector<IntCoord>& coords) {
  if (candidates.size() > 1) levelModel_.rand.Shuffle(candidates);
  // Cutting the shuffled list is what makes the pick random. A negative count is treated as 0,
  // which empties the list and makes the result false even if there were candidates.
  if (static_cast<int32_t>(candidates.size()) > count) ListExtend::Resize(candidates, std::max(count, 0));
  for (const IntCoord& cell : candidates) {
    // Tagged at once, so that a later pick in the same turn already skips this cell.
    levelModel_.Tile(cell).SetTag(reservation);
    coords.push_back(cell);
  }
  return !candidates.empty();
}

bool GamePlayLogic::TryFiaryAttack(std::vector<IntCoord>& coords, int32_t count) {
  std::vector<IntCoord> first;
  std::vector<IntCoord> second;
  ForEachTarget(kFairyRows, Property::eFairy, [&](const IntCoord& cell, const TileModel& tile) {
    if (IsFairyFirstChoice(tile)) {
      first.push_back(cell);
    } else if (IsFairySecondChoice(tile)) {
      second.push_back(cell);
    }
  });
  // The two lists are never mixed: one first choice in view with a count of 3 gives a single
  // target, however many second choices there are.
  return ReserveTargets(first.empty() ? second : first, count, Property::eFairy, coords);
}

void GamePlayLogic::TryDandelionAttack(std::vector<IntCoord>& coords) {
  std::vector<IntCoord> candidates;
  ForEachTarget(board_.FREE_SPACE_LINE, Property::eDandelion, [&](const IntCoord& cell, const TileModel& tile) {
    if (IsDandelionTarget(tile)) candidates.push_back(cell);
  });
  // The result is not needed: with no candidate, `coords` simply stays as it was.
  ReserveTargets(candidates, 1, Property::eDandelion, coords);
}

}  // namespace qb
