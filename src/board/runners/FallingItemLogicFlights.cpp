// FallingItemLogic: the flights of fly, bat, gold-fly and UFO bubbles.
#include <cmath>
#include <memory>

#include "board/runners/FallingItemLogic.h"
#include "board/runners/ViewStepNames.h"
#include "board/turn/BoardContext.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoPlace.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveTo.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

using namespace viewsteps;

namespace {

// Flight speeds in board units per second, and the gold-fly's time per cell.
constexpr float kFlySpeed = 3;
constexpr float kBatSpeed = 5;
constexpr float kUFOSpeed = 5;
constexpr float kGoldHopTime = 0.07f;
constexpr float kUFOLeaveTime = 0.2f;
constexpr float kUFOLeaveHeight = 2;
constexpr float kCopyShowScale = 1.5f;
constexpr float kCopyShowTime = 0.1f;
constexpr float kOldBubbleRemoveDelay = 0.1f;
// The UFO needs two rows above its site to find support there.
constexpr int32_t kUFOSiteMinRow = 2;

engine::Vec3 At(const engine::Vec2& p) { return {p.x, p.y, 0}; }

// The landing cell (fly, bat) or the path's end (gold-fly); none when the flyer has none left.
const IntCoord* LastCell(const GameBoardActionDataSet& action) {
  return action.attachment().locations.empty() ? nullptr : &action.attachment().locations.back();
}

// A per-frame check that runs only while the record waits for its flight to end.
ActionCallback WhileFlying(BoardContext& board, const Record& action, void (*check)(BoardContext&, const Record&)) {
  return [board = &board, weak = std::weak_ptr(action), check] {
    Record record = weak.lock();
    if (record && record->actionStatus == Status::kWaiting) check(*board, record);
  };
}

// Flies the bubble in a straight line to the cell's position at `speed`, then sets `arrived`.
// False when the bubble has no node to fly.
bool FlyStraight(BoardContext& board, const Record& action, IBubble& bubble, const IntCoord& cell, float speed, Status arrived,
                 ActionCallback check) {
  engine::Vec2 target = board.layer.ConvertToLocalPosition(cell);
  float time = (target - ViewStepUtil::PositionOf(&bubble)).Length() / speed;
  return ViewStepUtil::RunActions(&bubble,
                                  {std::make_shared<VoMoveTo>(time, At(target)), std::make_shared<VoPlace>(At(target)),
                                   std::make_shared<PelCallFunc>(ViewStepUtil::StatusSetter(action, arrived))},
                                  std::move(check));
}

// The flyer has nowhere to go: its bubble falls after all and the record ends.
void DropFlyer(BoardContext& board, GameBoardActionDataSet& action, IBubble* bubble) {
  if (bubble) board.layer.PlayDroppingAction(bubble, true, 0);
  action.actionStatus = Status::kFinish;
}

// ---- Fly and bat ----

bool HasWingTag(const TileModel& tile) { return tile.HasAnyTag({Property::eFly, Property::eBat}); }

// Whether the landing cell has support that is not itself in flight. On arrival a ceiling
// neighbour holds even while it drops.
bool IsHeld(BoardContext& board, const IntCoord& landing, bool arrived) {
  const LevelModel& model = board.levelModel();
  bool any = false;
  bool solid = false;
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    if (!tile.IsUsed()) return;
    if (!tile.isDropping || (arrived && n.row == 0)) {
      any = solid = true;
    } else if (tile.HasAnyProperty({Property::eFly, Property::eGoldFly, Property::eBat})) {
      any = true;
    }
  }, true);
  return any && solid;
}

// A new landing cell: `carried` moves the flyer's model on from the landing cell, else the saved
// copy is written to the new cell. Without a new cell the flyer has no landing cell left: its
// model leaves the board and the settle step lets it fall.
void ChooseAgain(BoardContext& board, const Record& action, bool carried) {
  LevelModel& model = board.levelModel();
  IntCoord landing = action->attachment().locations.back();
  Cells next;
  if (carried) {
    model.TryFly(next, landing, board.mapRows, board.FREE_SPACE_LINE);
  } else if (!action->tiles.empty()) {
    model.TryFlyWithTile(next, action->tiles[0], landing, board.mapRows, board.FREE_SPACE_LINE);
  }
  if (next.empty() && carried) model.Tile(landing).Reset();
  action->ItemPos1 = landing;
  action->actionStatus = next.empty() ? Status::kRunning4 : Status::kRunning2;
  action->attachment().locations = std::move(next);
  // The stopped flight never calls back; the next frame flies on from where the bubble is.
  ViewStepUtil::StopAllActions(ViewStepUtil::FirstPiece(board, *action));
}

void CheckWingedFlight(BoardContext& board, const Record& action) {
  const IntCoord& landing = action->attachment().locations.back();
  if (landing.row <= 0) return;
  const TileModel& tile = board.levelModel().Tile(landing);
  if (!tile.IsUsed() || !HasWingTag(tile)) {
    ChooseAgain(board, action, false);
  } else if (tile.HasAnyProperty({Property::eFly, Property::eBat}) && tile.isDropping && !IsHeld(board, landing, false)) {
    ChooseAgain(board, action, true);
  }
}

void StartWingedFlight(BoardContext& board, const Record& action, IBubble* bubble) {
  const IntCoord& landing = action->attachment().locations.back();
  TileModel& tile = board.levelModel().Tile(landing);
  if (bubble) {
    if (ICover* cover = bubble->GetAnyCover({Property::eFly, Property::eBat})) cover->Active();
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::FlyLayer);
  }
  tile.isDropping = true;
  if (!tile.IsFlipClose()) board.layer.NegativeLaserRing(action->ItemPos1, tile.TypeId(), ITileNode::Argument());
  action->actionStatus = Status::kRunning2;
}

void FlyWinged(BoardContext& board, const Record& action, IBubble* bubble) {
  const IntCoord landing = action->attachment().locations.back();
  board.layer.MoveLaserRing(action->ItemPos1, landing);
  float speed = bubble && bubble->GetCover(Property::eFly) ? kFlySpeed : kBatSpeed;
  bool flying = bubble && FlyStraight(board, action, *bubble, landing, speed, Status::kRunning3,
                                      WhileFlying(board, action, CheckWingedFlight));
  action->actionStatus = flying ? Status::kWaiting : Status::kRunning3;
}

void ArriveWinged(BoardContext& board, const Record& action) {
  const IntCoord& landing = action->attachment().locations.back();
  const TileModel& tile = board.levelModel().Tile(landing);
  if (landing.row <= 0) {
    action->actionStatus = Status::kRunning4;
  } else if (tile.IsUsed() && !HasWingTag(tile)) {
    ChooseAgain(board, action, false);
  } else if (!IsHeld(board, landing, true)) {
    ChooseAgain(board, action, true);
  } else {
    action->actionStatus = Status::kRunning4;
  }
}

void SettleWinged(BoardContext& board, const Record& action, IBubble* bubble) {
  const IntCoord landing = action->attachment().locations.back();
  const TileModel& tile = board.levelModel().Tile(landing);
  if (tile.IsUsed() && !HasWingTag(tile)) {
    ChooseAgain(board, action, false);
    return;
  }
  if (!tile.IsUsed()) {
    DropFlyer(board, *action, bubble);
    return;
  }
  board.layer.ActiveLaserRing(landing, tile.TypeId());
  if (bubble) {
    board.layer.SetBubbleLocation(bubble, landing);
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::BubbleLayer);
    if (ICover* bat = bubble->GetCover(Property::eBat)) {
      bat->Negative();
    } else {
      bubble->SetCover(Property::eFly, 0);
    }
  }
  action->actionStatus = Status::kRunning5;
}

// A fly cover serves one flight; the bat stays on its ball.
void EndWingedFlight(BoardContext& board, GameBoardActionDataSet& action) {
  TileModel& tile = board.levelModel().Tile(action.attachment().locations.back());
  if (tile.IsUsed() && tile.isDropping) {
    if (tile.HasProperty(Property::eFly)) {
      tile.ResetProperty(Property::eFly);
      tile.isDropping = false;
    } else if (tile.HasProperty(Property::eBat)) {
      tile.isDropping = false;
    }
  }
  action.actionStatus = Status::kFinish;
}

// ---- Gold-fly ----

void HopGoldFly(BoardContext& board, const Record& action, IBubble* bubble) {
  VoActionList hops;
  for (const IntCoord& cell : action->attachment().locations) {
    hops.push_back(std::make_shared<VoMoveTo>(kGoldHopTime, At(board.layer.ConvertToLocalPosition(cell))));
  }
  hops.push_back(std::make_shared<VoPlace>(At(board.layer.ConvertToLocalPosition(action->attachment().locations.back()))));
  hops.push_back(std::make_shared<PelCallFunc>(ViewStepUtil::StatusSetter(action, Status::kRunning3)));
  action->actionStatus = bubble && ViewStepUtil::RunActions(bubble, hops) ? Status::kWaiting : Status::kRunning3;
}

// At the path's end the gold-fly hops on while a higher path exists, carrying its model along.
void HopOnOrLand(BoardContext& board, GameBoardActionDataSet& action) {
  LevelModel& model = board.levelModel();
  const IntCoord end = action.attachment().locations.back();
  Cells next;
  model.FindGoldFlyPath(next, end, board.GetVisibleRows());
  if (next.empty() || next.back().row >= end.row) {
    action.actionStatus = Status::kRunning4;
    return;
  }
  action.ItemPos1 = end;
  model.Tile(next.back()).Init(model.Tile(end));
  model.Tile(end).Reset();
  action.attachment().locations = std::move(next);
  action.actionStatus = Status::kRunning2;
}

void LandGoldFly(BoardContext& board, GameBoardActionDataSet& action, IBubble* bubble) {
  if (bubble) {
    board.layer.SetBubbleLocation(bubble, action.attachment().locations.back());
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::BubbleLayer);
    if (ICover* cover = bubble->GetCover(Property::eGoldFly)) cover->Stand();
  }
  action.actionStatus = Status::kRunning5;
}

// ---- UFO ----

// The site and its on-grid neighbours are reserved for the UFO while it flies there.
void MarkUFOSite(BoardContext& board, const IntCoord& site, bool marked) {
  LevelModel& model = board.levelModel();
  auto mark = [&](const IntCoord& cell) {
    if (marked) {
      model.Tile(cell).SetTag(Property::eUFO);
    } else {
      model.Tile(cell).EraseTag(Property::eUFO);
    }
  };
  if (model.IsValidCoord(site)) mark(site);
  model.Circles(site, 1, mark, true);
}

// No on-grid cell of the ring of radius 2 around the site is used: the site lost its hold.
bool IsUFOSiteLost(BoardContext& board, const IntCoord& site) {
  const LevelModel& model = board.levelModel();
  return model.Circles_Count(site, 2, [&](const IntCoord& c) { return model.Tile(c).IsUsed(); }, false) == 0;
}

void LeaveUFOSite(BoardContext& board, const Record& action) {
  MarkUFOSite(board, action->ItemPos2, false);
  action->ItemPos1 = action->ItemPos2;
  action->ItemPos2 = IntCoord::NPOS;
  action->actionStatus = Status::kRunning2;
}

void CheckUFOFlight(BoardContext& board, const Record& action) {
  const IntCoord& site = action->ItemPos2;
  if (site.row < kUFOSiteMinRow || !IsUFOSiteLost(board, site)) return;
  LeaveUFOSite(board, action);
  ViewStepUtil::StopAllActions(ViewStepUtil::FirstPiece(board, *action));
}

// The saved copy describes the carried ball alone.
void StartUFOFlight(GameBoardActionDataSet& action, IBubble* bubble) {
  if (bubble) {
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::FlyLayer);
    if (ICover* cover = bubble->GetCover(Property::eUFO)) cover->Active();
  }
  TileModel& carried = action.tiles[0];
  carried.isProcess = false;
  carried.isDropping = false;
  carried.EraseTag(Property::eUFO);
  carried.ResetProperty(Property::eUFOSite);
  carried.serials.clear();
  carried.ResetProperty(Property::eUFO);
  action.actionStatus = Status::kRunning2;
}

// Nothing else can change the board any more: no removal is queued and every other falling
// record is a UFO that is itself still looking for a site.
bool NothingElseMoves(BoardContext& board, const GameBoardActionDataSet& action) {
  GameBoardActionArray& actions = board.playLogic().actions;
  if (!actions.DestroyActions().empty()) return false;
  return !actions.Contains_if([&](const GameBoardActionDataSet& other) {
    bool searching = other.actionType == GameItemActionType::kItemUFOFlying && other.actionStatus == Status::kRunning2 &&
                     !other.ItemPos2.IsValid();
    return &other != &action && !searching;
  });
}

void FindUFOSite(BoardContext& board, const Record& action, IBubble* bubble) {
  if (!action->ItemPos2.IsValid()) {
    Cells sites;
    board.levelModel().TryUFOFly(sites, action->ItemPos1, board.mapRows, board.FREE_SPACE_LINE);
    if (sites.empty()) {
      // Waiting for a site that no other record can make would hold the board for ever.
      if (NothingElseMoves(board, *action)) DropFlyer(board, *action, bubble);
      return;
    }
    action->ItemPos2 = sites.front();
    MarkUFOSite(board, action->ItemPos2, true);
  }
  action->actionStatus = Status::kRunning3;
}

void FlyUFO(BoardContext& board, const Record& action, IBubble* bubble) {
  board.layer.MoveLaserRing(action->ItemPos1, action->ItemPos2);
  bool flying = bubble && FlyStraight(board, action, *bubble, action->ItemPos2, kUFOSpeed, Status::kRunning4,
                                      WhileFlying(board, action, CheckUFOFlight));
  action->actionStatus = flying ? Status::kWaiting : Status::kRunning4;
}

void ArriveUFO(BoardContext& board, const Record& action) {
  const IntCoord& site = action->ItemPos2;
  if (board.levelModel().Tile(site).IsUsed() || site.row < kUFOSiteMinRow || !IsUFOSiteLost(board, site)) {
    action->actionStatus = Status::kRunning5;
  } else {
    LeaveUFOSite(board, action);
  }
}

// A copy of the carried ball replaces what stood on a free neighbour of the site.
void CopyUFOBall(BoardContext& board, GameBoardActionDataSet& action, const IntCoord& cell) {
  TileModel& tile = board.levelModel().Tile(cell);
  const TileModel& carried = action.tiles[0];
  if (tile.HasProperty(Property::eCobweb)) board.playLogic().DeleteCobweb(cell, tile.CobwebAlignment());
  tile.isDropping = false;
  tile.EraseTag(Property::eUFO);
  if (IBubble* old = board.layer.EraseBubble(cell)) {
    bool removesLater = ViewStepUtil::RunActions(
        old, {std::make_shared<VoDelayTime>(kOldBubbleRemoveDelay), std::make_shared<PelCallFunc>([board = &board, node = old->Node()] {
                if (IBubble* bubble = ViewStepUtil::BubbleOf(*board, node)) bubble->RemoveFromParent();
              })});
    if (!removesLater) old->RemoveFromParent();
  }
  IBubble* copy = board.layer.CreateBubble(carried.property.value_or(PropertyVector{}));
  if (copy) {
    ViewStepUtil::SetVisible(copy, false);
    board.layer.AddBubble(copy, cell);
    action.attachment().locations.push_back(cell);
    action.attachment().nodes.push_back(copy->Node());
  }
  tile.Init(carried);
  tile.SetTag(Property::eUFO);
}

// The UFO drops a copy of its ball on every free neighbour of the site and its ball on the site.
void LandUFO(BoardContext& board, GameBoardActionDataSet& action) {
  LevelModel& model = board.levelModel();
  const IntCoord site = action.ItemPos2;
  model.Circles(site, 1, [&](const IntCoord& cell) {
    TileModel& tile = model.Tile(cell);
    if (tile.isDropping || tile.HasProperty(Property::eIronLock) || tile.HasProperty(Property::eIronChains)) {
      tile.EraseTag(Property::eUFO);
    } else {
      CopyUFOBall(board, action, cell);
    }
  }, true);
  TileModel& tile = model.Tile(site);
  tile.Init(action.tiles[0]);
  tile.SetTag(Property::eUFO);
  tile.isDropping = true;
  action.actionStatus = Status::kRunning6;
}

// The UFO cover leaves upwards; its flight's end lets the record finish.
void SendUFOCoverOff(BoardContext& board, const Record& action) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
  ICover* cover = bubble ? bubble->RemoveCover(Property::eUFO, [&](ICover& detached) {
    ViewStepUtil::AddBeside(ViewStepUtil::NodeOf(&detached), ViewStepUtil::NodeOf(bubble), GameSortingLayers::FlyLayer);
  }) : nullptr;
  if (!cover) {
    action->actionStatus = Status::kRunning7;
    return;
  }
  cover->Active();
  engine::Vec2 from = ViewStepUtil::PositionOf(bubble);
  auto leave = std::make_shared<VoEaseSineInOut>(std::make_shared<VoMoveTo>(kUFOLeaveTime, engine::Vec3{0, from.y + kUFOLeaveHeight, 0}));
  if (!ViewStepUtil::RunActions(cover, {leave, std::make_shared<PelCallFunc>(ViewStepUtil::StatusSetter(action, Status::kRunning7)),
                                        std::make_shared<VoRemoveSelf>()})) {
    action->actionStatus = Status::kRunning7;
  }
}

void ShowUFOLanding(BoardContext& board, const Record& action, IBubble* bubble) {
  for (const auto& node : action->attachment().nodes) {
    ITileNode* copy = ViewStepUtil::PieceOf(board, node);
    if (!copy) continue;
    ViewStepUtil::SetVisible(copy, true);
    ViewStepUtil::SetScale(copy, kCopyShowScale);
    ViewStepUtil::RunActions(copy, {std::make_shared<VoScaleTo>(kCopyShowTime, 1.0f), std::make_shared<PelCallFunc>([board = &board, node] {
                                      ViewStepUtil::SetScale(ViewStepUtil::PieceOf(*board, node), 1);
                                    })});
  }
  ICover* cover = bubble ? bubble->GetCover(Property::eUFO) : nullptr;
  if (!cover) {
    action->actionStatus = Status::kRunning7;
    return;
  }
  // Waiting first: the show may report its end at once.
  action->actionStatus = Status::kWaiting;
  cover->Show(ITileNode::Argument().Set(ITileNode::Argument::Callback([board = &board, weak = std::weak_ptr(action)](int stage) {
    Record record = weak.lock();
    if (record && stage == 0 && record->actionStatus == Status::kWaiting) SendUFOCoverOff(*board, record);
  })));
}

void EndUFOFlight(BoardContext& board, GameBoardActionDataSet& action, IBubble* bubble) {
  LevelModel& model = board.levelModel();
  const IntCoord site = action.ItemPos2;
  IBubble* standing = board.layer.GetBubble(site);
  if (standing && standing != bubble) standing->RemoveFromParent();
  if (bubble) {
    board.layer.SetBubbleLocation(bubble, site);
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::BubbleLayer);
  }
  model.Tile(site).EraseTag(Property::eUFO);
  model.Tile(site).isDropping = false;
  for (const IntCoord& cell : action.attachment().locations) model.Tile(cell).EraseTag(Property::eUFO);
  action.actionStatus = Status::kFinish;
}

}  // namespace

void FallingItemLogic::RunGameItemActionFlying(BoardContext& board, const Record& theAction) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *theAction);
  if (!LastCell(*theAction)) {
    // No landing cell is left (a new choice failed): the flyer falls.
    DropFlyer(board, *theAction, bubble);
    return;
  }
  switch (theAction->actionStatus) {
    case Status::kRunning1: StartWingedFlight(board, theAction, bubble); break;
    case Status::kRunning2: FlyWinged(board, theAction, bubble); break;
    case Status::kRunning3: ArriveWinged(board, theAction); break;
    case Status::kRunning4: SettleWinged(board, theAction, bubble); break;
    case Status::kRunning5: EndWingedFlight(board, *theAction); break;
    default: break;
  }
}

void FallingItemLogic::RunGameItemActionGoldFlying(BoardContext& board, const Record& theAction) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *theAction);
  if (!LastCell(*theAction)) {
    DropFlyer(board, *theAction, bubble);
    return;
  }
  switch (theAction->actionStatus) {
    case Status::kRunning1:
      if (bubble) {
        if (ICover* cover = bubble->GetCover(Property::eGoldFly)) cover->Active();
        ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::FlyLayer);
      }
      theAction->actionStatus = Status::kRunning2;
      break;
    case Status::kRunning2: HopGoldFly(board, theAction, bubble); break;
    case Status::kRunning3: HopOnOrLand(board, *theAction); break;
    case Status::kRunning4: LandGoldFly(board, *theAction, bubble); break;
    case Status::kRunning5:
      board.levelModel().Tile(theAction->attachment().locations.back()).isDropping = false;
      theAction->actionStatus = Status::kFinish;
      break;
    default: break;
  }
}

void FallingItemLogic::RunGameItemActionUFOFlying(BoardContext& board, const Record& theAction) {
  IBubble* bubble = ViewStepUtil::FirstBubble(board, *theAction);
  if (theAction->tiles.empty()) {
    // Without the carried ball's model there is nothing to land.
    DropFlyer(board, *theAction, bubble);
    return;
  }
  switch (theAction->actionStatus) {
    case Status::kRunning1: StartUFOFlight(*theAction, bubble); break;
    case Status::kRunning2: FindUFOSite(board, theAction, bubble); break;
    case Status::kRunning3: FlyUFO(board, theAction, bubble); break;
    case Status::kRunning4: ArriveUFO(board, theAction); break;
    case Status::kRunning5: LandUFO(board, *theAction); break;
    case Status::kRunning6: ShowUFOLanding(board, theAction, bubble); break;
    case Status::kRunning7: EndUFOFlight(board, *theAction, bubble); break;
    default: break;
  }
}

}  // namespace qb
