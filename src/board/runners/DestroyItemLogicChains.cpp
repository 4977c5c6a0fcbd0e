// DestroyItemLogic: the view steps of effects that reach further cells after their first step:
// colour boxes, rainbow ball and booster, inkpot, dye cannon, add-step ball and lightning chain.
#include <cmath>
#include <memory>

#include "board/rules/BoardQueries.h"
#include "board/runners/DestroyItemLogic.h"
#include "board/runners/ViewStepNames.h"
#include "board/turn/BoardContext.h"
#include "scene/CCMarrow.h"
#include "scene/CCNode.h"
#include "scene/CCParticle.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/display/VoFadeIn.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/VoRemoveSelf.h"

namespace qb {

using namespace viewsteps;

namespace {

constexpr float kBoxBallFadeIn = 0.15f;
// Rainbow particles fly a twentieth of a second per cell of distance.
constexpr float kRainbowCellsPerSecond = 20;
constexpr int32_t kLightningZOrder = 100;
constexpr std::string_view kLightningEvent = "chuandi";

// ---- Colour boxes ----

void RunGameItemColorBoxDeletedAction(BoardContext& board, const Record& action) {
  if (ITileNode* box = ViewStepUtil::FirstPiece(board, *action)) box->Die();
}

// The single-colour box leaves a plain ball that fades in where the box was.
void RunGameItemSingleColorBoxDeletedAction(BoardContext& board, const Record& action) {
  RunGameItemColorBoxDeletedAction(board, action);
  ITileNode* ball = action->nodes.size() > 1 ? ViewStepUtil::PieceOf(board, action->nodes[1]) : nullptr;
  if (ball && !ball->IsDied()) ViewStepUtil::RunActions(ball, {std::make_shared<VoFadeIn>(kBoxBallFadeIn)});
}

// Dyed balls on the grid recolour through records of their own; a node off the grid (falling or
// flying) recolours at once.
void DyeBoxCells(BoardContext& board, const Record& action) {
  const auto& attachment = action->attachment();
  for (size_t i = 0; i < attachment.locations.size() && i < attachment.nodes.size() && i < attachment.tiles.size(); ++i) {
    IBubble* bubble = ViewStepUtil::BubbleOf(board, attachment.nodes[i]);
    if (!bubble || bubble->IsDied()) continue;
    BallType color = attachment.tiles[i].TypeId();
    CCNode* node = ViewStepUtil::NodeOf(bubble);
    if (node && node->GetTag() == -1) {
      bubble->Dye(color);
    } else {
      ViewStepUtil::QueueDestroy(board, Kind::kItemDyed, attachment.locations[i], attachment.nodes[i]).addInt = ToInt(color);
    }
  }
}

// ---- Rainbow ball and booster ----

void AddParticle(BoardContext& board, std::string_view name, const IntCoord& cell) {
  if (CCParticle* particle = CCParticle::Create(name)) {
    ViewStepUtil::AddToBoard(board, particle, board.layer.ConvertToLocalPosition(cell), GameSortingLayers::EffectLayer);
  }
}

void ArriveAt(BoardContext& board, const Record& action, const IntCoord& target) {
  AddParticle(board, "ball_halo", target);
  AddParticle(board, "rainbowball_dead", target);
  board.playLogic().DeleteBubbles(target, BallDeleteType::eByMatching, 0, BallType::eNull, nullptr);
  if (--action->addInt == 0) action->actionStatus = Status::kFinish;
}

// One particle curls from the rainbow's cell to every target; each arrival deletes its target,
// and the last one ends the record. A target without particle art gets no flight.
void FlyToTargets(BoardContext& board, const Record& action) {
  const IntCoord from = action->ItemPos1;
  engine::Vec2 start = board.layer.ConvertToLocalPosition(from);
  for (const IntCoord& target : action->attachment().locations) {
    CCParticle* particle = CCParticle::Create("rainbowball_fly");
    if (!particle) continue;
    ViewStepUtil::AddToBoard(board, particle, start, GameSortingLayers::EffectLayer);
    float duration = std::ceil(from.Hexagonal_distance(target)) / kRainbowCellsPerSecond;
    auto path = board.layer.CreateSpiralTo(duration, start, board.layer.ConvertToLocalPosition(target));
    auto arrive = std::make_shared<PelCallFunc>([board = &board, weak = std::weak_ptr(action), target] {
      if (Record record = weak.lock()) ArriveAt(*board, record, target);
    });
    if (!path || !ViewStepUtil::RunActions(particle, {path, arrive, std::make_shared<VoRemoveSelf>()})) continue;
    ++action->addInt;
  }
  action->actionStatus = action->addInt > 0 ? Status::kWaiting : Status::kFinish;
}

void RunGameItemRainbowDeletedAction(BoardContext& board, const Record& action) {
  if (action->actionStatus == Status::kStart) {
    if (IBubble* bubble = ViewStepUtil::FirstBubble(board, *action)) bubble->Die(Argument().Set(&board.layer));
    return;
  }
  if (action->actionStatus != Status::kRunning) return;
  BallType color = ToBallType(action->color);
  if (color == BallType::eNull) color = board.playLogic().ColorMostCount(board.GetDestroyRows());
  if (ToInt(color) > 0) BoardQueries::FindSameColorBubble(board, action->attachment().locations, color);
  if (action->attachment().locations.empty()) {
    action->actionStatus = Status::kFinish;
    return;
  }
  FlyToTargets(board, action);
}

void RunGameItemPropRainbowDeletedAction(BoardContext& board, const Record& action) {
  if (action->actionStatus == Status::kStart) {
    if (ITileNode* booster = ViewStepUtil::FirstPiece(board, *action)) booster->Die();
    return;
  }
  if (action->actionStatus != Status::kRunning) return;
  auto& attachment = action->attachment();
  const auto& positions = attachment.positions;
  BoardQueries::FindDeleteBubbleByPropRainbow(board, attachment.locations, action->ItemPos1,
                                      positions.empty() ? engine::Vec2{0, 0} : positions[0]);
  if (attachment.locations.empty()) {
    action->actionStatus = Status::kFinish;
    return;
  }
  FlyToTargets(board, action);
}

// ---- Inkpot and dye cannon ----

// Paints one cell: a colour ball takes the colour in its model now and recolours through its
// own record; an inkpot or dye cannon there is set off.
void Paint(BoardContext& board, const IntCoord& cell, BallType color) {
  TileModel& tile = board.levelModel().Tile(cell);
  BallType type = tile.TypeId();
  if (PropertyUtil::IsColorBall(type)) {
    tile.SetTypeId(color);
    for (Property cover : {Property::eColor, Property::ePrism, Property::ePrismGroup}) tile.ResetProperty(cover);
    IBubble* bubble = board.layer.GetBubble(cell);
    ViewStepUtil::QueueDestroy(board, Kind::kItemDyed, cell, bubble ? bubble->Node() : ViewStepUtil::NodeHandle{}).addInt = ToInt(color);
  } else if (PropertyUtil::IsInkpotBall(type) || PropertyUtil::IsDyeCannonBall(type)) {
    board.playLogic().DeleteBubbles(cell, BallDeleteType::eByBomb, 0, BallType::eNull, nullptr);
  }
}

void PaintInkpotRegion(BoardContext& board, const Record& action) {
  for (const IntCoord& cell : action->attachment().locations) {
    if (ViewStepUtil::IsStanding(board.levelModel(), cell)) Paint(board, cell, ToBallType(action->color));
  }
  action->actionStatus = Status::kFinish;
}

// The inkpot changes the models when its death reaches the paint event, not when it was queued.
void RunGameItemInkpotDeletedAction(BoardContext& board, const Record& action) {
  if (action->actionStatus == Status::kRunning1) {
    PaintInkpotRegion(board, action);
    return;
  }
  if (action->actionStatus != Status::kRunning) return;
  IBubble* inkpot = ViewStepUtil::FirstBubble(board, *action);
  // Without a view to show the splashes the paint goes on at once.
  action->actionStatus = inkpot ? Status::kWaiting : Status::kRunning1;
  if (!inkpot) return;
  inkpot->Die(Argument()
                  .Set(Argument::Callback([weak = std::weak_ptr(action)](int stage) {
                    Record record = weak.lock();
                    if (record && stage == 1) record->actionStatus = Status::kRunning1;
                  }))
                  .Set(&board.layer)
                  .Set(action->attachment().locations));
}

// The cannon's paint reaches cell i of its range.
void PaintCannonCell(BoardContext& board, const Record& action, size_t i) {
  if (i >= action->locations.size()) return;
  const TileModel& tile = board.levelModel().Tile(action->locations[i]);
  if (!tile.isDropping && !tile.IsCloakHide() && !tile.HasProperty(Property::eLamber)) {
    Paint(board, action->locations[i], ToBallType(action->color));
  }
  if (i + 1 == action->locations.size()) action->actionStatus = Status::kFinish;
}

void RunGameItemDyeCannonDeletedAction(BoardContext& board, const Record& action) {
  if (action->actionStatus != Status::kStart) return;
  board.levelModel().FindDyeCannonRangeBubble(action->locations, action->ballType, action->ItemPos1, board.GetVisibleRows());
  IBubble* cannon = ViewStepUtil::FirstBubble(board, *action);
  if (action->locations.empty()) {
    if (cannon) cannon->Die(Argument().Set(&board.layer));
    action->actionStatus = Status::kFinish;
    return;
  }
  if (!cannon) {
    // Without a view to shoot the paint, every cell is painted now.
    for (size_t i = 0; i < action->locations.size(); ++i) PaintCannonCell(board, action, i);
    return;
  }
  action->color = ToInt(cannon->GetBallColor());
  cannon->Die(Argument().Set(&board.layer).Set(action->locations).Set(Argument::Callback([board = &board, weak = std::weak_ptr(action)](int i) {
    if (Record record = weak.lock(); record && i >= 0) PaintCannonCell(*board, record, static_cast<size_t>(i));
  })));
}

// ---- Add-step ball ----

// The last flight of the shot changes the shot count by the summed step.
void AddSteps(BoardContext& board, const Record&) {
  BoardContext::AddStepBubbleFly& fly = board.addStepBubbleFly;
  if (fly.count != 0) return;
  board.turn.AddRemainingbubble(fly.step, false);
  fly.step = 0;
}

void RunGameItemAddStepDeletedAction(BoardContext& board, const Record& action) {
  IBubble* bubble = board.layer.GetBubble(action->ItemPos1);
  if (!bubble) {
    // Nothing will fly to the counter, so nothing would end the record.
    action->actionStatus = Status::kFinish;
    return;
  }
  BoardContext::AddStepBubbleFly& fly = board.addStepBubbleFly;
  int32_t index = fly.count++;
  fly.step += bubble->GetTypeId() == BallType::eAddStepAdd ? 1 : -1;
  // The flight's end is counted once, however many stages the death reports.
  auto arrived = std::make_shared<bool>(false);
  bubble->Die(Argument()
                  .Set(std::function<void()>([board = &board, weak = std::weak_ptr(action), arrived] {
                    if (*arrived) return;
                    *arrived = true;
                    --board->addStepBubbleFly.count;
                    if (Record record = weak.lock()) record->actionStatus = Status::kFinish;
                  }))
                  .Set(&board.layer)
                  .Set(index));
  // A flight that ends at once finishes the record in this frame, before its closing step.
  if (action->actionStatus == Status::kFinish) AddSteps(board, action);
}

// ---- Lightning chain ----

void StrikeChainCell(BoardContext& board, const IntCoord& cell) {
  const TileModel& tile = board.levelModel().Tile(cell);
  if (tile.HasProperty(Property::eMask) || tile.HasProperty(Property::eLamber) || tile.CanDestroyByProp()) {
    board.playLogic().DeleteBubbles(cell, BallDeleteType::eByLightning, 0, BallType::eNull, nullptr);
  }
}

// The chain jumps to cell i; its strike there readies the next jump.
void JumpTo(BoardContext& board, const Record& action, size_t i) {
  auto& attachment = action->attachment();
  const IntCoord from = i == 0 ? action->ItemPos1 : attachment.locations[i - 1];
  const IntCoord to = attachment.locations[i];
  IBubble* target = i < attachment.nodes.size() ? ViewStepUtil::BubbleOf(board, attachment.nodes[i]) : nullptr;
  if (!target || target->IsDied()) {
    // The cell's ball is gone: the chain skips it in the next frame.
    attachment.options.push_back(static_cast<int32_t>(i + 1));
    return;
  }
  CCMarrow* chain = CCMarrow::Create("lightningchain");
  if (!chain) {
    // Without the chain's art the strike comes at once.
    StrikeChainCell(board, to);
    attachment.options.push_back(static_cast<int32_t>(i + 1));
    return;
  }
  chain->SetAnimation(0, "lightningchain_show_2", false);
  ViewStepUtil::AddToBoard(board, chain, board.layer.ConvertToLocalPosition(to), "Default", kLightningZOrder);
  chain->SetSortingLayerName(std::string(GameSortingLayers::EffectLayer));
  chain->SetRotation(LevelModel::AngleWithXAxis(from.Alignement(to)));
  // The strike happens once, at the first such event. (A flag rather than clearing the
  // handler: the handler is running when the event arrives.)
  chain->onEvent = [board = &board, weak = std::weak_ptr(action), to, next = static_cast<int32_t>(i + 1),
                    struck = false](engine::TrackEntry&, const engine::SkeletonEvent& event) mutable {
    if (struck || event.name() != kLightningEvent) return;
    struck = true;
    if (Record record = weak.lock()) {
      StrikeChainCell(*board, to);
      record->attachment().options.push_back(next);
    }
  };
  chain->AutoRemove();
}

void RunGameItemLightningDeletedAction(BoardContext& board, const Record& action) {
  auto& options = action->attachment().options;
  if (action->actionStatus == Status::kStart) {
    IBubble* bubble = ViewStepUtil::FirstBubble(board, *action);
    if (bubble && !bubble->IsDied()) bubble->Die(Argument().Set(&board.layer));
    options.push_back(0);
    return;
  }
  if (action->actionStatus != Status::kRunning || options.empty()) return;
  size_t i = static_cast<size_t>(options.back());
  options.pop_back();
  if (i >= action->attachment().locations.size()) {
    action->actionStatus = Status::kFinish;
    return;
  }
  JumpTo(board, action, i);
}

}  // namespace

DestroyItemLogic::ViewSteps DestroyItemLogic::ChainSteps(GameItemActionType kind) {
  switch (kind) {
    case Kind::kItemSingleColorBoxDelete: return {RunGameItemSingleColorBoxDeletedAction, DyeBoxCells};
    case Kind::kItemMultiColorBoxDelete: return {RunGameItemColorBoxDeletedAction, DyeBoxCells};
    case Kind::kItemRainbowDelete: return {.onEveryStatus = RunGameItemRainbowDeletedAction};
    case Kind::kItemPropRainbowDelete: return {.onEveryStatus = RunGameItemPropRainbowDeletedAction};
    case Kind::kItemInkpotDelete: return {.onEveryStatus = RunGameItemInkpotDeletedAction};
    case Kind::kItemDyeCannonDelete: return {.onEveryStatus = RunGameItemDyeCannonDeletedAction};
    case Kind::kItemAddStepDelete: return {RunGameItemAddStepDeletedAction, AddSteps};
    case Kind::kItemLightningDelete: return {.onEveryStatus = RunGameItemLightningDeletedAction};
    default: return {};
  }
}

}  // namespace qb
