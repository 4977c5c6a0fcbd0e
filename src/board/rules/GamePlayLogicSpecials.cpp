// GamePlayLogic: the branches of the special balls and boosters.
#include <array>

#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
using Kind = GameItemActionType;
// Given as the duration of records such as those of the rainbow, lightning, inkpot and dye cannon
// pops, in place of the default one.
constexpr float kMaxDuration = GameBoardActionDataSet::kAwaitOwnEnd;
// A free bomb blasts as far as the bomb booster's default reach.
constexpr int32_t kFreeBombRange = 2;
// The cannon's ray follows the cannon's own shot.
constexpr float kCannonRayDelay = 0.5f;
// The lightning booster's row pops four frames after the booster.
constexpr int32_t kPropLightningFrames = 4;
// Below this squared length the rainbow booster has no landing point.
constexpr float kNoPosition = 1e-10f;

// The kinds are template arguments rather than a run-time list, so each instance is a plain
// function whose address fits PlainPop::matches.
template <BallType... kinds>
bool IsOneOf(BallType t) {
  return ((t == kinds) || ...);
}

// Kinds that pop with their attachments, their own record and nothing more.
struct PlainPop {
  bool (*matches)(BallType);
  Kind record;
};
// RemoveSpecialBall takes the first row that matches and asks this table before its own branches,
// so a kind caught here never reaches them. The array size must equal the number of rows: a larger
// one would leave entries with a null matches, which the loop would call.
constexpr std::array<PlainPop, 9> kPlainPops{{
    {IsOneOf<BallType::eTransparent>, Kind::kItemTransparentDelete},
    {PropertyUtil::IsGoldCoinBall, Kind::kItemGoldCoinDelete},
    {IsOneOf<BallType::eCloud>, Kind::kItemCloudDelete},
    {IsOneOf<BallType::eCrystal>, Kind::kItemCrystalDelete},
    {IsOneOf<BallType::eTornado>, Kind::kItemDelete},
    {PropertyUtil::IsBombBall, Kind::KItemBombDelete},
    {PropertyUtil::IsChompyBall, Kind::kItemDelete},
    {PropertyUtil::IsGearBall, Kind::kItemGearDelete},
    {PropertyUtil::IsPitcherBall, Kind::kItemPitcherDelete},
}};

// The special balls a black-hole booster sets off instead of swallowing them, unless a lamber or
// a UFO holds them.
bool IsSetOffByBlackHole(BallType t) {
  return IsOneOf<BallType::eRainbow, BallType::eLightning, BallType::eFairyBomb, BallType::eHorizontalBomb,
                 BallType::eHexagonalBomb>(t) ||
         PropertyUtil::IsBombBall(t) || PropertyUtil::IsArcheryBall(t) || PropertyUtil::IsCannonBall(t) ||
         PropertyUtil::IsDyeCannonBall(t) || PropertyUtil::IsInkpotBall(t);
}

// A ball dyed to `color` loses its second colour and its prism marks.
void Recolor(TileModel& tile, BallType color) {
  // Only the tile changes here. The view of a dyed ball is left to the record that AttachDyed
  // fills.
  tile.SetTypeId(color);
  tile.ResetProperty(Property::eColor);
  tile.ResetProperty(Property::ePrism);
  tile.ResetProperty(Property::ePrismGroup);
}

// The centre of a big gold coin seen from one of its six rim cells (225 left to 230 left-bottom).
IntCoord BigCoinCentre(const IntCoord& rim, BallType kind) {
  // A rim cell steps towards the middle, so the left cell goes right and the left-top cell goes
  // right-bottom. The default stands for left-bottom, so the caller must sort out the centre kind
  // first, or it would be sent to its right-top neighbour.
  switch (kind) {
    case BallType::eBigGoldCoinLeft: return rim.Right();
    case BallType::eBigGoldCoinLeftTop: return rim.Right_bottom();
    case BallType::eBigGoldCoinRightTop: return rim.Left_bottom();
    case BallType::eBigGoldCoinRight: return rim.Left();
    case BallType::eBigGoldCoinRightBottom: return rim.Left_top();
    default: return rim.Right_top();
  }
}
}  // namespace

// Empties a cell and queues the record of its departure. The queued record comes back by
// reference, so a caller can still add to it, as the alveolus branch does with its locations.
GameBoardActionDataSet& GamePlayLogic::Leave(const IntCoord& coord, GameItemActionType kind, float delay, bool withAttachments,
                                             float duration) {
  TileModel& tile = levelModel_.Tile(coord);
  // Attachments go while the tile still holds its properties, because the Reset below wipes them.
  if (withAttachments) DeleteAttachmentAt(tile, coord, delay);
  GameBoardActionDataSet& record = Queue(kind, coord, delay, duration);
  tile.Reset();
  return record;
}

// Deletes the cells as a wave that spreads from `from`. Unlike BlastAround, which gives its whole
// list one delay, this needs one call per cell because the delay grows with the distance.
void GamePlayLogic::DeleteRegion(const std::vector<IntCoord>& region, const IntCoord& from, BallDeleteType cause, float delay,
                                 int32_t frames, float seconds) {
  for (const IntCoord& cell : region) {
    // Distance and frames count in sixtieths of a second, while delay and seconds are added as
    // they are. With delay 0, a cell 3 steps away and 4 frames of lead wait 7/60, about 0.12 s; a
    // cannon's cell 6 steps away waits 6/60 + 0.5 = 0.6 s.
    float cellDelay = delay + (from.Hexagonal_distance(cell) + static_cast<float>(frames)) / 60.0f + seconds;
    DeleteBubbles(cell, cause, cellDelay, BallType::eNull, &region);
  }
}

void GamePlayLogic::BlastAround(const IntCoord& coord, int32_t range, BallDeleteType cause, float delay) {
  std::vector<IntCoord> cells;
  levelModel_.FindBombRangeBubble(coord, range, cells, false);
  DeleteBubbles(cells, cause, DeleteArgumentExt(false, delay, false));
}

// Uses the same search as BlastAround with a range of 1, but the argument also carries the lava's
// own cell.
void GamePlayLogic::DeleteBubbleByLava(const IntCoord& coord, float delay) {
  std::vector<IntCoord> cells;
  levelModel_.FindBombRangeBubble(coord, 1, cells, false);
  DeleteBubbles(cells, BallDeleteType::eByLava, DeleteArgumentExt(true, delay, false).Set(coord));
}

// Dyes the colour balls within two rings and appends their cells to coords, which is not cleared
// first. Empty, dropping, laser-bearing, flipped-shut and cloak-hidden cells keep their state, as
// do those in `excluded`, which may be null.
template <class ColorSource>
void GamePlayLogic::DyeAround(std::vector<IntCoord>& coords, const IntCoord& coord, const HashSet<IntCoord>* excluded,
                              ColorSource color) {
  levelModel_.Circles(coord, 2, [&](const IntCoord& cell) {
    TileModel& tile = levelModel_.Tile(cell);
    if (!tile.IsUsed() || tile.isDropping || !tile.IsColorBall() || tile.HasProperty(Property::eLaser) || tile.IsFlipClose() ||
        tile.IsCloakHide() || (excluded != nullptr && excluded->contains(cell))) {
      return;
    }
    // The colour is asked for once per dyed cell and only after the checks, so a random source
    // gives each ball its own colour and skipped cells use up no draw.
    Recolor(tile, color());
    coords.push_back(cell);
  }, true);
}

void GamePlayLogic::DyeingColorBySingleColorBubble(std::vector<IntCoord>& coords, const IntCoord& coord, BallType color) {
  DyeAround(coords, coord, nullptr, [color] { return color; });
}

void GamePlayLogic::DyeingColorByRainbowBubble(std::vector<IntCoord>& locations, const IntCoord& coord,
                                               const HashSet<IntCoord>& bubbles) {
  DyeAround(locations, coord, &bubbles, [this] { return levelModel_.RandColor(); });
}

// Must run after the dyeing, since the cloned tiles are meant to show the new colours. A cell
// without a view adds a tile but no node, so nodes cannot be paired with locations by index.
void GamePlayLogic::AttachDyed(GameBoardActionDataSet& record) {
  GameBoardActionDataSet::Attachment& attachment = record.attachment();
  for (const IntCoord& cell : attachment.locations) {
    if (ITileNode* view = NodeAt(cell)) attachment.nodes.push_back(view->Node());
    attachment.tiles.push_back(levelModel_.Tile(cell).Clone());
  }
}

void GamePlayLogic::DeleteBubbleByBigGoldCoin(const IntCoord& center) {
  std::vector<IntCoord> cells;
  // The end row is exclusive and capped by the rows that exist: a visible end of 14 on a board of
  // 10 rows gives 10, so rows 0 to 9 are searched. The search starts at row 0, not at the first
  // visible row.
  int32_t last = std::min(board_.GetVisibleRows()[1], levelModel_.RowCount());
  for (int r = 0; r < last; ++r) {
    for (int c = 0; c < levelModel_.ColumnCount(r); ++c) {
      const TileModel& tile = levelModel_.Tile(r, c);
      if (tile.IsUsed() && !tile.isDropping) cells.emplace_back(r, c);
    }
  }
  // The cells are gathered in full before the first one is deleted, so the deletions cannot
  // disturb the scan.
  DeleteBubbles(cells, BallDeleteType::eByBigCoin, DeleteArgumentExt(true, 0, true).Set(center));
}

// Returns false for a kind that is no booster handled here, leaving the cell as it was. Only the
// rainbow booster reads pos.
bool GamePlayLogic::RemoveBooster(const IntCoord& coord, BallType kind, float delay, const engine::Vec2& pos) {
  switch (kind) {
    case BallType::ePropBomb:
      Pop(coord, Kind::kItemPropBombDelete, delay, false);
      BlastAround(coord, GamePlayConfig::propBombRange, BallDeleteType::eByBomb, delay);
      return true;
    case BallType::ePropFreeBomb:
      Pop(coord, Kind::kItemPropBombDelete, delay, false);
      BlastAround(coord, kFreeBombRange, BallDeleteType::eByFreeBomb, delay);
      return true;
    case BallType::ePropLightning: {
      Pop(coord, Kind::kItemPropLightningDelete, delay, false);
      std::vector<IntCoord> row;
      levelModel_.FindPropLightingRangeBubble(coord, row);
      // The wave starts kPropLightningFrames late: a ball right beside the booster goes (1 +
      // 4)/60, about 0.08 s, after delay.
      DeleteRegion(row, coord, BallDeleteType::eByPropLightning, delay, kPropLightningFrames, 0);
      return true;
    }
    case BallType::ePropBlackHole:
      // The booster's record is queued first and then passed on, because SwallowAround adds the
      // swallowed balls' nodes to it. That reference has to stay valid while the balls it sets off
      // queue records of their own.
      SwallowAround(coord, Pop(coord, Kind::kItemPropBlackHoleDelete, delay, false), delay);
      return true;
    case BallType::ePropRainbowBall: {
      GameBoardActionDataSet& record = Pop(coord, Kind::kItemPropRainbowDelete, delay, false, kMaxDuration);
      // A position of (0, 0) has squared length 0 and counts as none, while (3, 4) gives 25 and is
      // looked up. The record gets a colour only if the cell under pos is valid and holds a colour
      // ball; the position itself is added in either case.
      if (pos.SqrLength() >= kNoPosition) {
        IntCoord under = board_.layer.ConverToIntCoord(pos);
        if (levelModel_.IsValidCoord(under) && levelModel_.Tile(under).IsColorBall()) {
          record.color = ToInt(levelModel_.Tile(under).TypeId());
        }
      }
      record.attachment().positions.push_back(pos);
      return true;
    }
    default:
      return false;
  }
}

// Clears the ring around the booster in three passes. Lasers and cobwebs are dealt with for the
// whole ring first, because the last pass empties tiles and their properties would be gone. Cells
// that are cloak-hidden or held by iron chains are left out of the ring and stay.
void GamePlayLogic::SwallowAround(const IntCoord& coord, GameBoardActionDataSet& record, float delay) {
  std::vector<IntCoord> ring;
  levelModel_.Circles(coord, 1, ring, [this](const IntCoord& cell) {
    const TileModel& tile = levelModel_.Tile(cell);
    return tile.IsUsed() && !tile.isDropping && !tile.IsCloakHide() && !tile.HasProperty(Property::eIronChains);
  }, false);
  for (const IntCoord& cell : ring) {
    if (levelModel_.Tile(cell).HasProperty(Property::eLaser)) board_.layer.RemoveLaserAni(cell, 0.3f);
  }
  for (const IntCoord& cell : ring) {
    if (levelModel_.Tile(cell).HasProperty(Property::eCobweb)) DeleteCobweb(cell, levelModel_.Tile(cell).CobwebAlignment());
  }
  for (const IntCoord& cell : ring) {
    TileModel& tile = levelModel_.Tile(cell);
    DeleteAttachmentAt(tile, cell, delay);
    BallType kind = tile.TypeId();
    bool shielded = tile.HasAnyProperty({Property::eLamber, Property::eUFO});
    // A lamber or UFO holds back only the kinds of IsSetOffByBlackHole; gold coins, small or big,
    // are set off even when shielded.
    bool setOff = (IsSetOffByBlackHole(kind) && !shielded) || PropertyUtil::IsGoldCoinBall(kind) || PropertyUtil::IsBigGoldCoinBall(kind);
    // With propBlackHoleEatType at 0 nothing is set off, and bombs and coins are swallowed like
    // other balls.
    if (GamePlayConfig::propBlackHoleEatType != 0 && setOff) {
      DeleteBubbles(cell, BallDeleteType::eByBomb, delay, BallType::eNull, nullptr);
      continue;
    }
    // A swallowed ball gets no record of its own here: its node joins the booster's record and its
    // tile is just emptied.
    if (ITileNode* view = EraseNode(cell)) record.attachment().nodes.push_back(view->Node());
    tile.Reset();
  }
}

// Tries the plain table, then the branches in order, and the first match decides. False means that
// the kind is not special and that nothing was changed. The branches use the `kind` parameter
// because the tile no longer serves once the ball has popped. Only the rainbow uses typeColor.
bool GamePlayLogic::RemoveSpecialBall(const IntCoord& coord, BallType kind, BallDeleteType type, float delay, BallType typeColor,
                                      const engine::Vec2&) {
  for (const PlainPop& pop : kPlainPops) {
    if (pop.matches(kind)) {
      Pop(coord, pop.record, delay);
      return true;
    }
  }
  std::vector<IntCoord> region;
  if (PropertyUtil::IsSingleColorBall(kind, false)) {
    RemoveSingleColorBox(coord, delay);
  } else if (kind == BallType::eMultiColorBox) {
    RemoveMultiColorBox(coord, delay);
  } else if (PropertyUtil::IsSlimeBall(kind)) {
    Pop(coord, Kind::kItemSmilebombDelete, delay).addInt = ToInt(kind) - 25;
  } else if (kind == BallType::eLava) {
    Pop(coord, Kind::kItemDelete, delay);
    DeleteBubbleByLava(coord, delay);
  } else if (PropertyUtil::IsInkpotBall(kind)) {
    RemoveInkpot(coord, delay);
  } else if (PropertyUtil::IsAddStepBall(kind)) {
    Leave(coord, Kind::kItemAddStepDelete, delay, true, kMaxDuration);
  } else if (PropertyUtil::IsMirrorBall(kind)) {
    RemoveMirrorBall(coord, type, delay);
  } else if (kind == BallType::eAlveolus) {
    // The neighbours are only listed in the record; this branch deletes none of them.
    levelModel_.FindBombRangeBubble(coord, 1, region, false);
    Leave(coord, Kind::kItemAlveolusDelete, delay, true).attachment().locations = region;
  } else if (PropertyUtil::IsArcheryBall(kind)) {
    Pop(coord, Kind::kItemArcheryDelete, delay);
    // Archery searches the destroy rows, whereas the hexagonal bomb and the cannon below use the
    // visible rows.
    levelModel_.FindArcheryRangeBubble(region, kind, coord, board_.GetDestroyRows(), false);
    DeleteRegion(region, coord, BallDeleteType::eByArchery, delay, 0, 0);
  } else if (kind == BallType::eLightning) {
    RemoveLightningBall(coord, delay);
  } else if (kind == BallType::eFairyBomb) {
    Leave(coord, Kind::kItemFairyBombDelete, delay, false);
  } else if (PropertyUtil::IsCaskBall(kind)) {
    StepCask(coord, Kind::kItemCaskDelete, BallType::eCask1, delay);
  } else if (PropertyUtil::IsWoodenCaskBall(kind)) {
    StepWoodenCask(coord, type, delay);
  } else if (kind == BallType::eHexagonalBomb) {
    Pop(coord, Kind::kItemHexagonalBombDelete, delay);
    levelModel_.FindHexagonalBombRegion(coord, board_.GetVisibleRows(), region, false);
    DeleteRegion(region, coord, BallDeleteType::eByBomb, delay, 0, 0);
  } else if (kind == BallType::eHorizontalBomb) {
    Pop(coord, Kind::kItemHorizontalBombDelete, delay);
    levelModel_.FindHorizontalBombRegion(coord, region, false);
    DeleteRegion(region, coord, BallDeleteType::eByHorizontalBomb, delay, 0, 0);
  } else if (PropertyUtil::IsCannonBall(kind)) {
    Pop(coord, Kind::kItemDelete, delay);
    levelModel_.FindCannonRangeBubble(region, kind, coord, board_.GetVisibleRows(), false);
    DeleteRegion(region, coord, BallDeleteType::eByBomb, delay, 0, kCannonRayDelay);
  } else if (PropertyUtil::IsDyeCannonBall(kind)) {
    RemoveDyeCannon(coord, delay);
  } else if (PropertyUtil::IsBigGoldCoinBall(kind)) {
    RemoveBigGoldCoin(coord, type, delay);
  } else if (kind == BallType::eRainbow) {
    GameBoardActionDataSet& record = Pop(coord, Kind::kItemRainbowDelete, delay, true, kMaxDuration);
    // Without a colour ball as the trigger, the record keeps its default colour.
    if (PropertyUtil::IsColorBall(typeColor)) record.color = ToInt(typeColor);
  } else {
    return false;
  }
  return true;
}

// Turns the box into an ordinary ball of its colour and dyes the balls around it. The record is
// built first and queued last, so it is complete when it enters the queue.
void GamePlayLogic::RemoveSingleColorBox(const IntCoord& coord, float delay) {
  TileModel& box = levelModel_.Tile(coord);
  // A box kind is the base kind plus a colour number, so eSingleColorBox + 3 yields colour 3 and
  // the base kind itself yields none.
  auto color = ToBallType(ToInt(box.TypeId()) - ToInt(BallType::eSingleColorBox));
  DeleteAttachmentAt(box, coord, delay);
  auto record = Record(Kind::kItemSingleColorBoxDelete, coord, delay);
  record->color = ToInt(color);
  // The old view has to go before the new ball is added at the same cell, or the erase would hit
  // the new one.
  AddNode(*record, EraseNode(coord));
  // The uncoloured box has no colour to give: it pops alone instead of dyeing balls to nothing.
  if (color == BallType::eNull) {
    box.Reset();
    Queue(record);
    return;
  }
  DyeingColorBySingleColorBubble(record->attachment().locations, coord, color);
  AttachDyed(*record);
  // The tile must have its new colour before CreateBubble, which builds the view from the tile's
  // property.
  Recolor(box, color);
  IBubble* ball = board_.layer.CreateBubble(*box.property, coord);
  board_.layer.AddBubble(ball, coord);
  // The new ball starts invisible and travels in the record together with the box's old node.
  ball->SetOpacity(0);
  AddNode(*record, ball);
  Queue(record);
}

void GamePlayLogic::RemoveMultiColorBox(const IntCoord& coord, float delay) {
  GameBoardActionDataSet& record = Pop(coord, Kind::kItemMultiColorBoxDelete, delay);
  // The box's own cell is excluded, and each dyed ball draws a random colour of its own.
  DyeingColorByRainbowBubble(record.attachment().locations, coord, {coord});
  AttachDyed(record);
}

void GamePlayLogic::RemoveInkpot(const IntCoord& coord, float delay) {
  BallType kind = levelModel_.Tile(coord).TypeId();
  // Read before the pop, while the tile still has its kind. A plain inkpot draws a random colour;
  // a coloured one gives its offset, so eInkpot + 2 means colour 2.
  BallType color = kind == BallType::eInkpot ? levelModel_.RandColor() : ToBallType(ToInt(kind) - ToInt(BallType::eInkpot));
  GameBoardActionDataSet& record = Pop(coord, Kind::kItemInkpotDelete, delay, true, kMaxDuration);
  record.color = ToInt(color);
  // The cells in range are only noted in the record; no tile is dyed here.
  levelModel_.FindInkpotRangeBubble(record.attachment().locations, coord);
}

void GamePlayLogic::RemoveMirrorBall(const IntCoord& coord, BallDeleteType type, float delay) {
  // Cloned before the pop so that the reaction of the neighbours, which follows only a match,
  // still sees the mirror as it was.
  TileModel removed = levelModel_.Tile(coord).Clone();
  Pop(coord, Kind::kItemMirrorDelete, delay).deleteByType = type;
  if (type == BallDeleteType::eByMatching) DeleteAtByAroundAt(removed, coord, type, delay);
}

void GamePlayLogic::RemoveLightningBall(const IntCoord& coord, float delay) {
  GameBoardActionDataSet& record = Pop(coord, Kind::kItemLightningDelete, delay, true, kMaxDuration);
  // The path is seeded with the ball's own cell, which is dropped again below: a path of A, B, C
  // leaves B and C as locations, and a path that found no target leaves none.
  std::vector<IntCoord> path{coord};
  levelModel_.FindLightningPath(path, board_.GetDestroyRows(), board_.collisionBubbleVec);
  GameBoardActionDataSet::Attachment& attachment = record.attachment();
  attachment.locations.assign(path.begin() + 1, path.end());
  // One node per location, none where a cell has no ball view, so the chain's nodes stay aligned
  // with its cells.
  for (const IntCoord& cell : attachment.locations) {
    ITileNode* view = NodeAt(cell);
    attachment.nodes.push_back(view ? view->Node() : engine::Handle<CCNode>());
  }
}

void GamePlayLogic::RemoveDyeCannon(const IntCoord& coord, float delay) {
  BallType kind = levelModel_.Tile(coord).TypeId();
  // Looked up before the pop takes the ball off its cell. The colour comes from the view rather
  // than the tile, so without a view the record has no colour set.
  IBubble* cannon = board_.layer.GetBubble(coord);
  GameBoardActionDataSet& record = Pop(coord, Kind::kItemDyeCannonDelete, delay, true, kMaxDuration);
  record.ballType = kind;
  if (cannon != nullptr) record.color = ToInt(cannon->GetBallColor());
}

// A hit on a rim cell is passed on to the centre with the same cause and delay, so the coin leaves
// as a whole whichever cell was hit.
void GamePlayLogic::RemoveBigGoldCoin(const IntCoord& coord, BallDeleteType type, float delay) {
  BallType kind = levelModel_.Tile(coord).TypeId();
  if (kind != BallType::eBigGoldCoinCenter) {
    DeleteBubbleByMatchAt(BigCoinCentre(coord, kind), type, delay, BallType::eNull, {0, 0});
    return;
  }
  // The rim tiles are emptied without records of their own, so the coin queues just the centre's,
  // and a later hit on a rim cell finds nothing there.
  levelModel_.Circles(coord, 1, [this](const IntCoord& rim) { levelModel_.Tile(rim).Reset(); }, false);
  Pop(coord, Kind::kItemDelete, delay, false, kMaxDuration);
}

// Takes a cask down one stage, or empties its cell at lastStage. The stages must be consecutive
// kinds: a cask one above lastStage drops to lastStage, and the next call removes it. The record's
// addInt holds the new kind, and stays unset when the cask is gone. Attachments are deleted only
// with the last stage.
GameBoardActionDataSet& GamePlayLogic::StepCask(const IntCoord& coord, GameItemActionType kind, BallType lastStage, float delay) {
  TileModel& cask = levelModel_.Tile(coord);
  GameBoardActionDataSet::Ptr record = Record(kind, coord, delay);
  if (cask.TypeId() == lastStage) {
    DeleteAttachmentAt(cask, coord, delay);
    cask.Reset();
  } else {
    cask.SetTypeId(ToBallType(ToInt(cask.TypeId()) - 1));
    record->addInt = ToInt(cask.TypeId());
  }
  return Queue(record);
}

void GamePlayLogic::StepWoodenCask(const IntCoord& coord, BallDeleteType type, float delay) {
  // One stage per match: a landing that matches the cask twice takes only one.
  if (type == BallDeleteType::eByMatching && actions.Contains_if([&coord](const GameBoardActionDataSet& r) {
        return r.actionType == Kind::kItemWoodenCaskDelete && r.ItemPos1 == coord && r.deleteByType == BallDeleteType::eByMatching;
      })) {
    return;
  }
  // The cause is stored on the record because the check above looks for it on the next hit.
  StepCask(coord, Kind::kItemWoodenCaskDelete, BallType::eWoodenCask1, delay).deleteByType = type;
}

}  // namespace qb
