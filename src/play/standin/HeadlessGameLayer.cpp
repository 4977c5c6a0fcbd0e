#include "play/standin/HeadlessGameLayer.h"

#include <algorithm>

#include "board/chooser/AutoAttackLogic.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/GamePlayConfig.h"
#include "board/runners/DestroyItemLogic.h"
#include "board/runners/FallingItemLogic.h"
#include "board/stable/StableStateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "play/LayerQueries.h"
#include "play/PathCurves.h"
#include "play/ShotLanding.h"
#include "play/standin/HeadlessBubble.h"
#include "play/standin/HeadlessCover.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/instant/PelCallFunc.h"

namespace qb {

namespace {
// Preset balls carry this name, so the reload's colour check leaves them alone.
constexpr std::string_view kMagazineName = "magazine";
// The win show's timings: the pause before the fireworks, each firework's launch interval and
// flight, and the wait when no shot is left.
constexpr float kWinPause = 0.5f;
constexpr float kFireworkInterval = 0.07f;
constexpr float kFireworkFlight = 0.4f;
constexpr float kNoFireworksWait = 1.0f;
// The loss's pause before the board drops.
constexpr float kFailPause = 0.8f;
constexpr float kFireEnergyFlight = 0.5f;
// The rows a win or a loss drops: up to this many above the bottom line.
constexpr int32_t kDropRows = 25;

bool IsFireBall(BallType type) { return type == BallType::ePropFlame || type == BallType::ePropFreeFlame; }

HeadlessBubble* Headless(IBubble* bubble) { return dynamic_cast<HeadlessBubble*>(bubble); }

// Calls back after `seconds` of game time, through an action on the layer.
void After(HeadlessGameLayer* layer, float seconds, ActionCallback call) {
  layer->RunActions({std::make_shared<VoDelayTime>(seconds), std::make_shared<PelCallFunc>(std::move(call))});
}
}  // namespace

HeadlessGameLayer* HeadlessGameLayer::Create() {
  auto* layer = engine::GameObject::Create("GameLayer")->AddComponent<HeadlessGameLayer>();
  CCNode* board = CCNode::Create();
  board->gameObject()->SetName("BubbleLayer");
  layer->AddChild(board);
  layer->board_ = board;
  return layer;
}

void HeadlessGameLayer::InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed) {
  levelType_ = levelType;
  // A play layer opened directly loads the effect templates itself (only the first load loads).
  RegisterSceneComponents();
  AssetManager::GetInstance().Load();
  model_ = std::make_unique<LevelModel>(meta, seed);
  // Screens at least twice as tall as wide show one row more.
  int32_t q = engine::Screen::height() / std::max(1, engine::Screen::width());
  FREE_SPACE_LINE = static_cast<float>(engine::Screen::kDesignHeight) / engine::Screen::kDesignWidth < static_cast<float>(q) ? 11 : 10;
  mapRows = model_->mapline_count;
  remainingbubble = static_cast<int32_t>(model_->remainingbubble);
  magazine_ = model_->magazine;
  aim_ = std::make_unique<ModelAimLine>(*this);
  fsm_ = std::make_unique<StateMachine>(*this, std::make_unique<StableStateMachine>(*this));
  logic_ = std::make_unique<GamePlayLogic>(*this, *model_);
  battery_ = std::make_unique<HeadlessBattery>(*this);
  chooser_ = std::make_unique<ProduceBubbleAI>(*this, *model_, *aim_, 0);
  fsm_->autoAttack = &AutoAttackLogic::Attack;
  AddBubbleLayer();
  PlaceBoardLayer();
  AddShootBubble();
  ActiveLaser();
  scheduled_ = true;
  if (!GamePlayConfig::attack.enable) return;
  // Without a level controller to replay, a level whose first shot finds no angle ends too.
  if (AutoAttackLogic::Attack(*this) == AutoAttackLogic::kNoAngle) AutoAttackReplay();
}

int32_t HeadlessGameLayer::StarsFor(int32_t score) const {
  int32_t stars = 0;
  for (uint32_t threshold : model_->starThreshold) stars += static_cast<int64_t>(score) >= static_cast<int64_t>(threshold) ? 1 : 0;
  return stars;
}

void HeadlessGameLayer::Update() {
  if (scheduled_) fsm_->Update(engine::Time::deltaTime());
}

// --- pieces and the board layer ---

IBubble* HeadlessGameLayer::CreateBubble(const PropertyVector& properties, const IntCoord& cell) {
  HeadlessBubble* bubble = HeadlessBubble::Create(this, ToBallType(properties[0]), cell);
  for (size_t p = 1; p < properties.size(); ++p) {
    if (properties[p] != 0) bubble->AddCover(static_cast<Property>(p), properties[p]);
  }
  return bubble;
}

IBubble* HeadlessGameLayer::CreateBubble(BallType type, const IntCoord& cell) { return HeadlessBubble::Create(this, type, cell); }

ICover* HeadlessGameLayer::CreateCover(Property p, int32_t branch) {
  return HeadlessCover::HasKind(p) ? HeadlessCover::Create(p, branch) : nullptr;
}

ITileNode* HeadlessGameLayer::TileNodeOf(const engine::Handle<CCNode>& node) { return dynamic_cast<ITileNode*>(node.Get()); }

void HeadlessGameLayer::AddBubbleLayer() {
  for (int32_t r = 0; r < model_->mapline_count; ++r) {
    for (int32_t c = 0; c < model_->ColumnCount(r); ++c) {
      TileModel& tile = model_->Tile(r, c);
      if (tile.IsUsed() && tile.TypeId() != BallType::eNull) AddBubble(CreateBubble(*tile.property, {r, c}), {r, c});
    }
  }
}

void HeadlessGameLayer::AddBubble(IBubble* bubble, const IntCoord& cell) {
  CCNode* node = bubble ? bubble->Node().Get() : nullptr;
  if (node == nullptr) return;
  board_->AddChild(node, 0, GetLocalZOrderForLocation(cell));
  bubble->SetLocation(cell);
  bubble->SetPosition(ConvertToLocalPosition(cell));
  bubble->SetTag(GetTagForLocation(cell));
}

void HeadlessGameLayer::SetBubbleLocation(IBubble* bubble, const IntCoord& cell) {
  if (bubble == nullptr) return;
  bubble->SetLocation(cell);
  bubble->SetPosition(ConvertToLocalPosition(cell));
  bubble->SetTag(GetTagForLocation(cell));
  bubble->SetSortingOrder(GetLocalZOrderForLocation(cell));
}

void HeadlessGameLayer::ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) {
  HeadlessBubble* old = Headless(oldBubble);
  if (old == nullptr) return;
  AddBubble(newBubble, old->Location());
  old->RemoveFromParent();
}

IBubble* HeadlessGameLayer::GetBubble(const IntCoord& cell) {
  return model_->IsValidCoord(cell) ? board_->GetChildByTag<HeadlessBubble>(GetTagForLocation(cell)) : nullptr;
}

IBubble* HeadlessGameLayer::EraseBubble(const IntCoord& cell) {
  IBubble* bubble = GetBubble(cell);
  if (bubble != nullptr) bubble->SetTag(-1);
  return bubble;
}

void HeadlessGameLayer::DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) {
  if (IBubble* bubble = GetBubble(cell)) bubble->Die(argument);
}

void HeadlessGameLayer::PlayDroppingAction(IBubble* bubble, bool, float) {
  HeadlessBubble* ball = Headless(bubble);
  if (ball == nullptr) return;
  ball->Fall();
  ball->RemoveFromParent();
}

int32_t HeadlessGameLayer::GetTagForLocation(const IntCoord& cell) const { return LayerQueries::GetTagForLocation(cell); }

void HeadlessGameLayer::PlaceBoardLayer() { board_->SetPosition(Geometry().layerOrigin); }

void HeadlessGameLayer::ScrollBubbleLayer() {
  int32_t line = LayerQueries::GetBottomLine(*this);
  if (line == mapRows) return;
  mapRows = line;
  PlaceBoardLayer();
}

// --- lasers ---

void HeadlessGameLayer::ActiveLaser() {
  LayerQueries::RowsUpward(*model_, mapRows, 0, [&](const IntCoord& cell, const TileModel& tile) {
    IBubble* bubble = tile.IsUsed() && tile.HasProperty(Property::eLaser) ? GetBubble(cell) : nullptr;
    ICover* laser = bubble ? bubble->GetCover(Property::eLaser) : nullptr;
    if (laser == nullptr) return;
    if (!tile.IsFlipClose()) laser->Active(ITileNode::Argument().Set(tile.TypeId()));
    laserMap[cell] = laser;
  });
}

void HeadlessGameLayer::NegativeLaser(const IntCoord& cell, BallType type) {
  auto it = laserMap.find(cell);
  if (it == laserMap.end()) return;
  ICover* laser = it->second;
  laserMap.erase(it);
  laser->Negative(ITileNode::Argument().Set(type));
}

void HeadlessGameLayer::RemoveLaserAni(const IntCoord& cell, float) {
  auto it = laserMap.find(cell);
  if (it == laserMap.end()) return;
  if (CCNode* node = it->second->Node().Get()) node->RemoveFromParent();
  laserMap.erase(it);
}

// --- geometry and queries ---

IntCoord HeadlessGameLayer::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) {
  return aim_->AdjustPlaceCoord(hit, turningPoint, endPoint);
}

IntCoord HeadlessGameLayer::ConverToIntCoord(const engine::Vec2& position) const { return Geometry().ConverToIntCoord(position); }

engine::Vec2 HeadlessGameLayer::ConvertToLocalPosition(const IntCoord& cell) const { return Geometry().ConvertToLocalPosition(cell); }

engine::Vec2 HeadlessGameLayer::ConvertToLocalPosition(const engine::Vec2& worldPosition) const { return Geometry().ToLocal(worldPosition); }

std::shared_ptr<PelBezierTo> HeadlessGameLayer::CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) {
  return PathCurves::CreateBezierTo(duration, from, to, offset);
}

std::shared_ptr<VoSequence> HeadlessGameLayer::CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) {
  return PathCurves::CreateSpiralTo(duration, from, to);
}

IGameLayer::BubbleTypesInView HeadlessGameLayer::FindBubbleTypeVecInView() { return LayerQueries::FindBubbleTypeVecInView(*this); }

std::vector<BallType> HeadlessGameLayer::FindBubbleTypeVecInViewLine() { return LayerQueries::FindBubbleTypeVecInViewLine(*this); }

void HeadlessGameLayer::FindDeleteBubble(const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) {
  LayerQueries::FindDeleteBubble(*this, cell, type, coords);
}

void HeadlessGameLayer::FindDeleteBubbleByPropRainbow(std::vector<IntCoord>& coords, const IntCoord& landing, const engine::Vec2& landingPoint) {
  LayerQueries::FindDeleteBubbleByPropRainbow(*this, coords, landing, landingPoint);
}

void HeadlessGameLayer::FindSameColorBubble(std::vector<IntCoord>& coords, BallType color) {
  LayerQueries::FindSameColorBubble(*this, coords, color);
}

int32_t HeadlessGameLayer::GetBubbleCountInLayer() const {
  return LayerQueries::GetBubbleCountInLayer(*model_, mapRows);
}

// --- counters, locks and timed services ---

void HeadlessGameLayer::AddRemainingbubble(int32_t count, bool) { remainingbubble = std::max(0, remainingbubble + count); }

void HeadlessGameLayer::SetTouchEnabled(bool enabled, std::string_view tag) {
  if (!enabled) {
    ++touchLocks_[std::string(tag)];
    return;
  }
  auto it = touchLocks_.find(tag);
  if (it != touchLocks_.end() && --it->second <= 0) touchLocks_.erase(it);
}

void HeadlessGameLayer::CollectFireEnergy(const IntCoord&, std::function<void()> callback) {
  After(this, kFireEnergyFlight, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

// --- the turn: aim, flight, landing, settling ---

void HeadlessGameLayer::OnTouchBegan(float angle) {
  if (gameState != GameStateEnum::eWaiting) return;
  IBubble* ball = battery_->GetMainBall();
  aim_->GetAimLineData(angle, ball != nullptr && IsFireBall(ball->GetTypeId()));
}

void HeadlessGameLayer::OnTouchEnded(float angle) {
  if (gameState != GameStateEnum::eWaiting) return;
  IBubble* ball = battery_->GetMainBall();
  releasedAim_ = aim_->GetAimLineData(angle, ball != nullptr && IsFireBall(ball->GetTypeId()));
  if (remainingbubble <= 0) return;
  if (releasedAim_.path.empty()) {
    fsm_->OnShootFail();
  } else {
    fsm_->OnShootBegan();
  }
}

void HeadlessGameLayer::ShootBubble(std::function<void()> landed) {
  SetTouchEnabled(false, kShootLock);
  shootingDataInLoop.Reset();
  needCheckFalling = true;
  IBubble* ball = battery_->GetMainBall();
  BallType shot = ball ? ball->GetTypeId() : BallType::eNull;
  shootingDataInLoop.isSpecialBall = PropertyUtil::IsPropBall(shot);
  battery_->RemoveShootBall();
  IAimLine::AimLineData aim = releasedAim_;
  releasedAim_.Reset();
  if (aim.path.empty() || shot == BallType::eNull) {
    SetTouchEnabled(true, kShootLock);
    fsm_->OnShootFail();
    return;
  }
  logic_->statistics.bounces.push_back(static_cast<int32_t>(aim.path.size()) - 1);
  AddRemainingbubble(-1, false);
  ++shotsFired_;
  ResetBubbleState();
  BoardGeometry geometry = Geometry();
  IntCoord cell = AdjustPlaceCoord(aim.hitCoord, aim.turningPoint, aim.path.back());
  engine::Vec2 release = geometry.ToLocal(aim.path.back());
  float length = 0;
  engine::Vec2 from = geometry.launcher;
  for (const engine::Vec2& point : aim.path) {
    length += engine::Vec2::Distance(from, point);
    from = point;
  }
  After(this, length / kBubbleSpeed, [this, cell, shot, release, landed = std::move(landed)] {
    ShotLanding::Land(*this, cell, shot, release);
    if (landed) landed();
    ShotOver();
  });
}

void HeadlessGameLayer::ShotOver() {
  if (shootingDataInLoop.hasDeleteBubble) {
    ++combo;
    chooser_->notMatchCount = 0;
  } else {
    combo = 0;
    ++chooser_->notMatchCount;
  }
  SetTouchEnabled(true, kShootLock);
}

void HeadlessGameLayer::FallingMatchUpdate(float dt) {
  if (needCheckFalling) {
    bool canFalling = true;
    bool removals = DestroyItemLogic::Update(*this, canFalling, dt);
    bool groups = false;
    bool falls = false;
    int32_t flying = 0;
    if (GamePlayConfig::ballFallImmediately) {
      if (canFalling) groups = FallingItemLogic::Update(*this);
      falls = FallingItemLogic::Run(*this, flying, dt);
      if (canFalling) ScrollBubbleLayer();
    } else if (!removals) {
      groups = FallingItemLogic::Update(*this);
      falls = FallingItemLogic::Run(*this, flying, dt);
      ScrollBubbleLayer();
    }
    isFallingStablePreFrame_ = false;
    isFallingStable_ = !removals && !groups && !falls;
    needCheckFalling = !isFallingStable_;
  }
  // Each pass reports its settle once.
  if (isFallingStable_ && !isFallingStablePreFrame_) {
    isFallingStablePreFrame_ = true;
    fsm_->OnBoardStableBegan();
  }
}

// --- the end of a turn and of the level ---

HeadlessBubble* HeadlessGameLayer::CreateShootBubble(const std::vector<BallType>& colors) {
  BallType type = BallType::eDarkBlue;
  bool preset = !magazine_.empty();
  if (preset) {
    type = magazine_.front();
    magazine_.erase(magazine_.begin());
  } else if (!colors.empty()) {
    // Drawn uniformly from the level's own stream.
    type = colors[static_cast<size_t>(model_->rand.Random()) % colors.size()];
  }
  HeadlessBubble* ball = HeadlessBubble::Create(this, type);
  if (preset) ball->gameObject()->SetName(std::string(kMagazineName));
  AddChild(ball);
  return ball;
}

void HeadlessGameLayer::AddShootBubble() {
  std::vector<BallType> colors = FindBubbleTypeVecInViewLine();
  if (colors.empty() || !useAI_) colors = FindBubbleTypeVecInView().types;
  battery_->LoadingBullets(CreateShootBubble(colors));
  battery_->LoadingBullets(CreateShootBubble(colors));
}

void HeadlessGameLayer::ChamberingShootBubble() {
  std::vector<BallType> inView;
  std::vector<BallType> shootList;
  if (chooser_->UpdateMatchBubble(inView, shootList)) {
    gameState = GameStateEnum::eWin;
    return;
  }
  // A plain colour that has left the view is replaced once no preset ball is left.
  std::vector<HeadlessBubble*> bullets = battery_->Bullets();
  for (size_t i = 0; i < bullets.size(); ++i) {
    HeadlessBubble* ball = bullets[i];
    if (ball == nullptr || !magazine_.empty() || !PropertyUtil::IsColorBall(ball->GetTypeId()) ||
        ball->gameObject()->name() == kMagazineName || std::find(inView.begin(), inView.end(), ball->GetTypeId()) != inView.end()) {
      continue;
    }
    battery_->Replace(i, CreateShootBubble(shootList));
  }
  battery_->Chambering(battery_->NeedLoadingBullets() ? CreateShootBubble(shootList) : nullptr);
  if (remainingbubble <= 0) gameState = GameStateEnum::eFail;
}

void HeadlessGameLayer::CheckGameState() {
  ChamberingShootBubble();
  switch (gameState) {
    case GameStateEnum::eWaiting:
      fsm_->OnBoardStableEnded();
      return;
    case GameStateEnum::eWin:
      DoWinLogic();
      return;
    case GameStateEnum::eFail:
      DoFailLogic();
      return;
    default:
      return;
  }
}

void HeadlessGameLayer::AutoAttackReplay() {
  engine::Log::Warning("GameLayer: the auto attack finds no shot; the level ends unwon");
  EndLevel(false);
}

void HeadlessGameLayer::DoWinLogic() {
  fsm_->AfterRefreshStable();
  TryDroppingAllBubble();
  SetTouchEnabled(false, kWinLock);
  battery_->Clear();
  score_ = std::max(score_, static_cast<int32_t>(model_->starThreshold[0]));
  int32_t shotsLeft = remainingbubble;
  After(this, kWinPause, [this, shotsLeft] {
    // A challenge level shows its victory instead of turning the shots left into points.
    if (levelType_ == LevelType::eChallenge) {
      EndLevel(true);
    } else {
      PlayFireworkDisplay(shotsLeft);
    }
  });
}

void HeadlessGameLayer::PlayFireworkDisplay(int32_t shotsLeft) {
  if (shotsLeft <= 0) {
    After(this, kNoFireworksWait, [this] { EndLevel(true); });
    return;
  }
  VoActionList launches;
  for (int32_t i = 1; i <= shotsLeft; ++i) {
    launches.push_back(std::make_shared<VoDelayTime>(kFireworkInterval));
    launches.push_back(std::make_shared<PelCallFunc>([this, last = i == shotsLeft] { LaunchFirework(last); }));
  }
  RunActions(launches);
}

void HeadlessGameLayer::LaunchFirework(bool last) {
  static constexpr BallType kColors[] = {BallType::eDarkBlue, BallType::eYellw, BallType::eGreen, BallType::eRed};
  HeadlessBubble* firework = HeadlessBubble::Create(this, kColors[engine::Random::Range(0, 4)]);
  AddChild(firework);
  // The shot is taken here; the firework's death pays its points.
  AddRemainingbubble(-1, true);
  engine::Handle<HeadlessBubble> handle(firework);
  firework->RunActions({std::make_shared<VoDelayTime>(kFireworkFlight), std::make_shared<PelCallFunc>([this, handle, last] {
                          if (HeadlessBubble* ball = handle.Get()) ball->Die(ITileNode::Argument().Set(BallDeleteType::eByRest).Set(this));
                          if (last) EndLevel(true);
                        })});
}

void HeadlessGameLayer::DoFailLogic() {
  fsm_->AfterRefreshStable();
  // No continue is offered headless: the board drops after the loss's pause and the level ends.
  After(this, kFailPause, [this] {
    TryDroppingAllBubble();
    EndLevel(false);
  });
}

void HeadlessGameLayer::TryDroppingAllBubble() {
  ResetBubbleState();
  std::vector<IntCoord> cells;
  LayerQueries::RowsUpward(*model_, mapRows + 1, mapRows - kDropRows, [&](const IntCoord& cell, const TileModel& tile) {
    if (tile.IsUsed()) cells.push_back(cell);
  });
  shootingDataInLoop.dropCount = static_cast<int32_t>(cells.size());
  for (const IntCoord& cell : cells) {
    TileModel& tile = model_->Tile(cell);
    if (PropertyUtil::IsColorBall(tile.SecondColor())) AddDestroyBall(tile.SecondColor());
    RemoveLaserAni(cell, 0);
    CheckFallingCollectItems(cell);
    tile.Reset();
    IBubble* bubble = GetBubble(cell);
    if (bubble == nullptr) continue;
    if (gameState != GameStateEnum::eFail) AddDestroyBall(bubble->GetTypeId());
    bubble->SetTag(-1);
    PlayDroppingAction(bubble, false, 0);
  }
}

void HeadlessGameLayer::EndLevel(bool won) {
  if (ended_) return;
  ended_ = true;
  scheduled_ = false;
  // Stars are earned by a win only.
  outcome_ = {won, score_, won ? StarsFor(score_) : 0, shotsFired_};
  if (onLevelEnded) onLevelEnded(outcome_);
}

}  // namespace qb
