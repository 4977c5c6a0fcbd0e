// DestroyItemLogic: fairies and dandelions, which fly from a broken attachment, a honeycomb or
// a fairy bomb to a target and strike it, and the honeycomb and fairy bomb that launch fairies.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "board/rules/GamePlayConfig.h"
#include "board/runners/DestroyItemLogic.h"
#include "board/runners/ViewStepNames.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Random.h"
#include "scene/CCNode.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/PelBezierTo.h"
#include "scene/actions/transform/VoRotateTo.h"

namespace qb {

using namespace viewsteps;

namespace {

constexpr float kMaxDuration = GameBoardActionDataSet::kAwaitOwnEnd;
// A chosen target's flight: 0.1 s per cell, at most 0.5 s.
constexpr float kSecondsPerCell = 0.1f;
constexpr float kMaxFlightCells = 5;
constexpr float kMaxFlightTime = 0.5f;
// A honeycomb's fairies fly 0.3 s each, launched a third of a second apart.
constexpr float kHoneycombFlight = 0.3f;
constexpr float kHoneycombStagger = 3;
constexpr int kFairyBombFairies = 3;
constexpr float kFairyBombSpread = 0.7f;
constexpr float kFairyTurnTime = 0.1f;
constexpr float kBezierOffset = 1;
constexpr int32_t kFairyZOrder = 1000;
constexpr float kEpsilon = 1.0f / (1 << 23);

ITileNode* Attacker(BoardContext& board, const Record& action) { return ViewStepUtil::FirstPiece(board, *action); }
const IntCoord& Target(const GameBoardActionDataSet& action) { return action.attachment().locations.back(); }
bool HasTarget(const GameBoardActionDataSet& action) { return !action.attachment().locations.empty(); }

// The flight time to a target the attacker chose itself.
float ChosenFlightTime(const IntCoord& from, const IntCoord& to) {
  return std::min(from.Hexagonal_distance(to), kMaxFlightCells) / kMaxFlightCells * kMaxFlightTime;
}

// The stored flight time, or the time by distance when none was stored.
float FlightTime(const GameBoardActionDataSet& action) {
  if (std::fabs(action.addInt2) >= kEpsilon) return action.addInt2;
  return action.ItemPos1.Hexagonal_distance(Target(action)) * kSecondsPerCell;
}

float Heading(const IntCoord& from, const IntCoord& to) {
  return (std::atan2(static_cast<float>(to.row - from.row), static_cast<float>(to.col - from.col)) + std::numbers::pi_v<float> / 2) *
         -engine::kRad2Deg;
}

// An attack's flight: a Bezier curve bowed one unit to a random side, eased, then kRunning2.
// Without a node to fly the attacker arrives at once.
void FlyAttacker(BoardContext& board, const Record& action, VoActionList actions) {
  ITileNode* attacker = Attacker(board, action);
  auto curve = board.layer.CreateBezierTo(FlightTime(*action), ViewStepUtil::PositionOf(attacker),
                                    board.layer.ConvertToLocalPosition(Target(*action)), kBezierOffset);
  if (curve) actions.push_back(std::make_shared<VoEaseSineInOut>(curve));
  actions.push_back(std::make_shared<PelCallFunc>(ViewStepUtil::StatusSetter(action, Status::kRunning2)));
  action->actionStatus = curve && ViewStepUtil::RunActions(attacker, actions) ? Status::kWaiting : Status::kRunning2;
}

// A target that went away meanwhile gives way to a new one, and the attacker flies on from
// where it is; the attacker strikes otherwise.
using Choose = bool (*)(BoardContext& board, Cells& targets);
void RetargetOrStrike(BoardContext& board, const Record& action, Property reservation, Choose choose) {
  if (action->relocatable && !ViewStepUtil::IsStanding(board.levelModel(), Target(*action))) {
    board.levelModel().Tile(Target(*action)).EraseTag(reservation);
    Cells targets;
    if (choose(board, targets)) {
      action->attachment().locations = std::move(targets);
      action->addInt2 = ChosenFlightTime(action->ItemPos1, Target(*action));
      action->actionStatus = Status::kRunning1;
      return;
    }
  }
  action->actionStatus = Status::kRunning3;
}

// Shows the attacker and waits for its appearance to end; without a view it goes on at once.
void Appear(const Record& action, ITileNode* attacker) {
  action->actionStatus = attacker ? Status::kWaiting : Status::kRunning1;
  if (attacker) attacker->Active(Argument().Set(std::function<void()>(ViewStepUtil::StatusSetter(action, Status::kRunning1))));
}

// ---- Honeycomb and fairy bomb ----

void DieAtCell(BoardContext& board, const Record& action) { board.layer.DieBubble(action->ItemPos1); }

GameBoardActionDataSet& QueueFairy(BoardContext& board, const IntCoord& from) {
  auto fairy = GameBoardActionDataSet::Create(Kind::kItemFairyAttack, kMaxDuration, from);
  fairy->color = 1;
  board.playLogic().actions.DestroyActions().push_back(fairy);
  return *fairy;
}

// One fairy per live neighbour, each to its own fixed target.
void LaunchHoneycombFairies(BoardContext& board, const Record& action) {
  int32_t launched = 0;
  for (const IntCoord& cell : action->attachment().locations) {
    if (!ViewStepUtil::IsStanding(board.levelModel(), cell)) continue;
    GameBoardActionDataSet& fairy = QueueFairy(board, action->ItemPos1);
    fairy.delay = static_cast<float>(launched++) / kHoneycombStagger;
    fairy.addInt2 = kHoneycombFlight;
    fairy.attachment().locations = {cell};
  }
}

// Three fairies that choose their own targets, each starting off the bomb's centre in a random
// direction.
void LaunchFairyBombFairies(BoardContext& board, const Record& action) {
  for (int i = 0; i < kFairyBombFairies; ++i) {
    GameBoardActionDataSet& fairy = QueueFairy(board, action->ItemPos1);
    fairy.relocatable = true;
    float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::kDeg2Rad;
    fairy.attachment().positions.push_back({kFairyBombSpread * std::cos(angle), kFairyBombSpread * std::sin(angle)});
  }
}

// ---- Fairy attack ----

bool ChooseFairyTarget(BoardContext& board, Cells& targets) { return board.playLogic().TryFiaryAttack(targets, 1); }

void StartFairy(BoardContext& board, const Record& action) {
  ICover* fairy = board.layer.CreateCover(Property::eFairy, 1);
  engine::Vec2 position = board.layer.ConvertToLocalPosition(action->ItemPos1);
  if (!action->attachment().positions.empty()) position += action->attachment().positions[0];
  if (fairy) {
    ViewStepUtil::AddToBoard(board, ViewStepUtil::NodeOf(fairy), position, "Default", kFairyZOrder);
    action->nodes.push_back(fairy->Node());
  }
  if (action->relocatable && !HasTarget(*action) && ChooseFairyTarget(board, action->attachment().locations)) {
    action->addInt2 = ChosenFlightTime(action->ItemPos1, Target(*action));
  }
  if (!HasTarget(*action)) {
    if (fairy) fairy->Die();
    action->actionStatus = Status::kRunning5;
    return;
  }
  CCNode* node = ViewStepUtil::NodeOf(fairy);
  if (!GamePlayConfig::ballFallImmediately && node) node->SetRotation(Heading(action->ItemPos1, Target(*action)));
  Appear(action, fairy);
}

void FlyFairy(BoardContext& board, const Record& action) {
  const IntCoord& target = Target(*action);
  if (!action->relocatable && !board.levelModel().Tile(target).IsUsed()) {
    // A fixed target that is gone: the fairy dies where it is and strikes the empty cell.
    action->actionStatus = Status::kRunning2;
    return;
  }
  VoActionList actions;
  if (GamePlayConfig::ballFallImmediately) {
    actions.push_back(std::make_shared<VoRotateTo>(kFairyTurnTime, 0.0f, 0.0f, Heading(action->ItemPos1, target)));
  }
  FlyAttacker(board, action, std::move(actions));
}

// The colour a fairy's strike matches from its target; 0 deletes the target alone.
BallType StrikeColor(const GameBoardActionDataSet& action, const TileModel& tile) {
  if (action.color == 0 || tile.HasAnyProperty({Property::eBlock, Property::eSlime, Property::eLamber})) return BallType::eNull;
  int32_t type = ToInt(tile.TypeId());
  if (PropertyUtil::IsColorBall(tile.TypeId())) return tile.TypeId();
  if (PropertyUtil::IsMirrorBall(tile.TypeId())) return ToBallType(type - ToInt(BallType::eMirror));
  if (PropertyUtil::IsMegacellBall(tile.TypeId())) return ToBallType(type - ToInt(BallType::eMegacell));
  return BallType::eNull;
}

void StrikeWithFairy(BoardContext& board, const Record& action) {
  const IntCoord target = Target(*action);
  TileModel& tile = board.levelModel().Tile(target);
  GamePlayLogic& logic = board.playLogic();
  if (tile.IsUsed()) {
    BallType color = StrikeColor(*action, tile);
    if (tile.HasProperty(Property::eMask, 1) || color == BallType::eNull) {
      logic.DeleteBubbles(target, BallDeleteType::eByBomb, 0, BallType::eNull, nullptr);
    } else {
      Cells group;
      logic.FindDeleteBubble(target, color, group, false);
      logic.DeleteBubbles(group, BallDeleteType::eByMatching);
    }
  }
  tile.EraseTag(Property::eFairy);
  action->actionStatus = Status::kRunning5;
}

void RunGameItemFairyAttackAction(BoardContext& board, const Record& action) {
  switch (action->actionStatus) {
    case Status::kStart: StartFairy(board, action); break;
    case Status::kRunning1: FlyFairy(board, action); break;
    case Status::kRunning2: RetargetOrStrike(board, action, Property::eFairy, ChooseFairyTarget); break;
    case Status::kRunning3:
      if (ITileNode* fairy = Attacker(board, action)) fairy->Die();
      action->actionStatus = Status::kRunning4;
      break;
    case Status::kRunning4: StrikeWithFairy(board, action); break;
    case Status::kRunning5: action->actionStatus = Status::kFinish; break;
    default: break;
  }
}

// ---- Dandelion attack ----

bool ChooseDandelionTarget(BoardContext& board, Cells& targets) {
  board.playLogic().TryDandelionAttack(targets);
  return !targets.empty();
}

void StartDandelion(BoardContext& board, const Record& action) {
  if (!ChooseDandelionTarget(board, action->attachment().locations)) {
    action->actionStatus = Status::kFinish;
    return;
  }
  ICover* dandelion = board.layer.CreateCover(Property::eDandelion, 1);
  if (dandelion) {
    ViewStepUtil::AddToBoard(board, ViewStepUtil::NodeOf(dandelion), board.layer.ConvertToLocalPosition(action->ItemPos1), GameSortingLayers::EffectLayer);
    action->nodes.push_back(dandelion->Node());
  }
  action->addInt2 = ChosenFlightTime(action->ItemPos1, Target(*action));
  Appear(action, dandelion);
}

// A blast of one ring around the target, all at once.
void StrikeWithDandelion(BoardContext& board, const Record& action) {
  const IntCoord target = Target(*action);
  TileModel& tile = board.levelModel().Tile(target);
  if (tile.IsUsed()) {
    Cells cells{target};
    board.levelModel().FindBombRangeBubble(target, 1, cells, false);
    board.playLogic().DeleteBubbles(cells, BallDeleteType::eByBomb, GamePlayLogic::DeleteArgumentExt(false, 0, false));
  }
  tile.EraseTag(Property::eDandelion);
  action->actionStatus = Status::kRunning5;
}

void RunGameItemDandelionAttackAction(BoardContext& board, const Record& action) {
  switch (action->actionStatus) {
    case Status::kRunning: StartDandelion(board, action); break;
    case Status::kRunning1: FlyAttacker(board, action, {}); break;
    case Status::kRunning2: RetargetOrStrike(board, action, Property::eDandelion, ChooseDandelionTarget); break;
    case Status::kRunning3:
      if (ITileNode* dandelion = Attacker(board, action)) dandelion->Die(Argument().Set(&board.layer));
      action->actionStatus = Status::kRunning4;
      break;
    case Status::kRunning4: StrikeWithDandelion(board, action); break;
    case Status::kRunning5: action->actionStatus = Status::kFinish; break;
    default: break;
  }
}

}  // namespace

DestroyItemLogic::ViewSteps DestroyItemLogic::AttackSteps(GameItemActionType kind) {
  switch (kind) {
    case Kind::kItemAlveolusDelete: return {DieAtCell, LaunchHoneycombFairies};
    case Kind::kItemFairyBombDelete: return {DieAtCell, LaunchFairyBombFairies};
    case Kind::kItemFairyAttack: return {.onEveryStatus = RunGameItemFairyAttackAction};
    case Kind::kItemDandelionAttack: return {.onEveryStatus = RunGameItemDandelionAttackAction};
    default: return {};
  }
}

}  // namespace qb
