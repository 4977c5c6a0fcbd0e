/*
 * Presents a running level: it owns the board layer, launcher, aim line and touch input, and
 * passes numbers and effects to an optional HUD. InitWith resets the level state and starts the
 * slide-in; OnSlideInArrived and OnReady then lead through banner or lessons to open touch input.
 * During play, Update drives the turn, whose pieces and shots are shown by the methods here.
 * Pieces are looked up by a tag made from their cell, so tag and cell must change together.
 * Delayed callbacks mostly hold a Handle to the layer and do nothing for it once it is gone.
 */
#include "play/GameLayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/FireBallBurn.h"
#include "board/rules/ShotReactions.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/tutor/UI_TutorManager.h"
#include "play/Display.h"
#include "play/PlayLayerSteps.h"
#include "play/control/GameControl.h"
#include "play/flight/ShotFlight.h"
#include "play/input/TouchSimulator.h"
#include "play/turn/BoardScroll.h"
#include "play/turn/BubbleDrop.h"
#include "scene/AssetManager.h"
#include "services/data/GameData.h"
#include "services/tables/RunDataManager.h"
#include "scene/CCSprite.h"
#include "scene/actions/move/VoMoveTo.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/CCParticle.h"
#include "scene/actions/ease/VoCurveEase.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"
#include "scene/actions/composite/VoSpawn.h"
#include "scene/actions/transform/VoScaleBy.h"

namespace qb {

namespace {
engine::Handle<GameLayer>& RunningLayer() {
  static engine::Handle<GameLayer> layer;
  return layer;
}
}  // namespace

GameLayer::~GameLayer() {
  // A newer layer may already have registered itself; its entry must survive the end of an older
  // one.
  if (RunningLayer().Get() == this) RunningLayer() = nullptr;
}

GameLayer* GameLayer::Create() { return engine::GameObject::Create("GameLayer")->AddComponent<GameLayer>(); }

GameLayer* GameLayer::Running() { return RunningLayer().Get(); }

void GameLayer::OnCreated() {
  CCLayer::OnCreated();
  RunningLayer() = this;
  auto* layer = engine::GameObject::Create("bubbleLayer")->AddComponent<CCLayer>();
  AddChild(layer);
  // Shifts the board's origin to the left edge of the design screen, 3.6 units left of the centre,
  // so that cell positions count from that edge.
  layer->SetPosition(engine::Vec2{-Display::design_half_width, 0});
  bubbleLayer_ = layer;
  CCSprite* marker = AssetManager::GetInstance().InstantiatePart<CCSprite>("TopLine");
  // The marker is optional. Without it topLine_ stays empty, and the methods that read it fall
  // back to 0 or skip their step.
  if (marker) {
    layer->AddChild(marker);
    topLine_ = marker;
  }
  teach_.SetTeachBlack(BasicTeach::CreateTeachBlack(transform()));
  Battery* launcher = Battery::Create();
  AddChild(launcher);
  // A provisional place: AttachBoard moves the launcher to the HUD's mark when there is a HUD.
  launcher->SetPosition(DefaultLauncherPosition());
  launcher_ = launcher;
}

// Resets what the last level left in this layer, then starts the turn and the entrance.
// RunEnterAction comes last because it needs an attached board and takes the touch lock that keeps
// input closed during the slide-in.
void GameLayer::InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed) {
  fireEnergyBar_ = 0;
  bombEnergyFull_ = false;
  maxDropBubbles_ = 0;
  tips_.Clear();
  isPropFreeBomb_ = false;
  boosters_.ClearListeners();
  levelType_ = levelType;
  teachID_ = meta.teachID;
  // Under auto attack the first shot waits for the level to be ready.
  turn_.InitWith(meta, levelType, seed, false);
  if (gameHud_) {
    gameHud_->SetRemainingbubbleText(GetRemainingbubble());
    gameHud_->SetScoreText(0, true);
  }
  AddTouchSimulator();
  RunEnterAction();
}

float GameLayer::SlideInDistance(int32_t rows, int32_t freeSpaceLine, float visibleHalfHeight) {
  // Sums the height of the map's rows, the free rows plus one, and half the visible screen, so a
  // taller map starts further down.
  return BoardGeometry::B_HEIGHT * static_cast<float>(rows) + BoardGeometry::B_HEIGHT * static_cast<float>(freeSpaceLine + 1) + visibleHalfHeight;
}

// Twelve units a second, held between one and two seconds: a distance of 18 takes 1.5 s, 6 takes 1
// s and 30 takes 2 s.
float GameLayer::SlideInDuration(float distance) { return std::clamp(distance / 12, 1.0f, 2.0f); }

// Starts the slide-in and, when no new element is due, the banner beside it. The level becomes
// ready after both have ended, in whichever order. With a new element due, closing its
// introduction makes the level ready instead.
void GameLayer::RunEnterAction() {
  CCLayer* layer = bubbleLayer_.Get();
  if (!board_ || !layer) return;
  teach_.Arm(GameData::currentLevelId, gameHud_ && gameHud_->IsFirstTry());
  // Shared by the banner's and the slide-in's callbacks: false until the first of them ends. It
  // lives on the heap because both outlast this method.
  auto bannerOrArrival = std::make_shared<bool>(false);
  RDTeachData::TeachData element = DueNewElement();
  bool showsElement = element.teach_elementId != 0;
  if (!showsElement) {
    engine::Handle<GameLayer> self(this);
    auto bannerEnded = [self, bannerOrArrival] {
      if (GameLayer* gameLayer = self.Get()) gameLayer->JoinEnter(bannerOrArrival);
    };
    // Without a HUD there is no banner: it has ended at once.
    if (gameHud_)
      gameHud_->ShowPopAllBubbles(bannerEnded);
    else
      bannerEnded();
  }
  // The aim line's top wall follows the ceiling at its place of rest.
  if (Battery* launcher = launcher_.Get()) {
    launcher->InitWith(*this);
    if (CCSprite* marker = topLine_.Get()) launcher->SetTopHeight(marker->worldPosition().y);
  }
  float distance = SlideInDistance(board_->levelModel().mapline_count, board_->FREE_SPACE_LINE, Display::visible_half_height());
  // Has to follow the reading of the marker above: the marker is a child of this layer, and its
  // world height would come out lower by distance.
  layer->SetPosition(layer->localPosition() - engine::Vec2{0, distance});
  if (Battery* launcher = launcher_.Get()) launcher->SetActive(false);
  // Taken here and released under the same tag by the branches of OnReady; Clear drops it if the
  // level is left earlier.
  SetTouchEnabled(false, kEnterLock);
  if (gameHud_) gameHud_->SetRemainderBubbles(boosters_.AccumulateTargetCount(levelType_));
  float halfRow = BoardGeometry::B_HEIGHT / 2;
  engine::Handle<GameLayer> self(this);
  // Rises half a row too far and then settles back, so the net move is exactly distance. The
  // arrival callback sits between the two moves and therefore runs at the highest point, before
  // the settling.
  layer->RunActions({std::make_shared<VoEaseSineOut>(std::make_shared<VoMoveBy>(SlideInDuration(distance), 0, distance + halfRow)),
                     std::make_shared<PelCallFunc>([self, bannerOrArrival, element] {
                       if (GameLayer* gameLayer = self.Get()) gameLayer->OnSlideInArrived(bannerOrArrival, element);
                     }),
                     std::make_shared<VoMoveBy>(kSettleTime, 0, -halfRow)});
}

// Starts the aim laser, settles who makes the level ready, and brings in the launcher and then the
// booster bar. The roll-in does not hold up OnReady; the two run independently.
void GameLayer::OnSlideInArrived(const std::shared_ptr<bool>& otherEnded, const RDTeachData::TeachData& element) {
  ActiveLaser();
  engine::Handle<GameLayer> self(this);
  if (element.teach_elementId != 0 && gameHud_) {
    // The element's introduction, not the banner, holds the level until it is closed.
    gameHud_->ShowNewElement(element, [self] {
      if (GameLayer* gameLayer = self.Get()) gameLayer->OnReady();
    });
  } else {
    JoinEnter(otherEnded);
  }
  // The booster bar comes in once the launcher has rolled in (at once without the roll's clip).
  auto rolledIn = [self] {
    if (GameLayer* gameLayer = self.Get(); gameLayer && gameLayer->gameHud_) gameLayer->gameHud_->RunEnterAction();
  };
  std::shared_ptr<engine::AnimationClip> roll = AssetManager::GetInstance().GetAimationClip(kLauncherShow);
  Battery* launcher = launcher_.Get();
  // Undoes the hiding done by RunEnterAction, and must come before the roll so that the launcher
  // is active while its clip plays.
  if (launcher) launcher->SetActive(true);
  if (launcher && roll)
    launcher->RunAimation(std::move(roll), rolledIn);
  else
    rolledIn();
}

RDTeachData::TeachData GameLayer::DueNewElement() const {
  // New elements are introduced on a first try with a HUD and a level that names a lesson;
  // otherwise an empty record is returned.
  if (!gameHud_ || teachID_ == 0 || !gameHud_->IsFirstTry()) return {};
  std::shared_ptr<RDTeachData> table = RunDataManager::GetInstance()->GetRunDataAsset<RDTeachData>();
  return table ? table->CheckTeachElementId(teachID_) : RDTeachData::TeachData{};
}

void GameLayer::JoinEnter(const std::shared_ptr<bool>& otherEnded) {
  // The first caller finds false and just leaves true behind; the second finds true and makes the
  // level ready. The flag serves one pair of calls, so each side must call once.
  if (*otherEnded) OnReady();
  *otherEnded = true;
}

// Opens the level for input. Auto play skips the lessons and begins attacking at once. Otherwise
// one branch is taken, in this order: swap tutorial, booster tutorial, basic lesson, or plain
// play. The first three release the entry lock after kTeachRelease, the last one immediately.
void GameLayer::OnReady() {
  // Auto play's first touch would stop the lesson at once: it never starts.
  if (GamePlayConfig::attack.enable) {
    SetTouchEnabled(true, kEnterLock);
    turn_.AutoAttack();
    return;
  }
  teach_.BasicTeaching();
  engine::Handle<GameLayer> self(this);
  auto releaseSoon = [self] {
    // The delayed call is named after the lock so that Clear can cancel it by that name. The
    // handle is looked up again when the delay ends, because the layer may have gone meanwhile.
    if (GameLayer* layer = self.Get()) layer->Invoke(std::string(kEnterLock), kTeachRelease, [self] {
        if (GameLayer* later = self.Get()) later->SetTouchEnabled(true, kEnterLock);
      });
  };
  IGameHud* hud = gameHud_;
  if (hud && GameData::currentLevelId == kSwapTeachLevel && hud->IsFirstTry()) {
    // The third level teaches the swap: its marker shows while the tutorial runs.
    hud->SwapTeach(true);
    UI_TutorManager::GetInstance()->RunTutorWithName(std::string(kSwapTeach), [self] {
      if (GameLayer* layer = self.Get(); layer && layer->gameHud_) layer->gameHud_->SwapTeach(false);
    });
    releaseSoon();
  } else if (hud && hud->IsPropTeach()) {
    hud->ShowPropTeach();
    UI_TutorManager::GetInstance()->RunTutorWithName(hud->GetPropTeachName(), [self] {
      if (GameLayer* layer = self.Get(); layer && layer->gameHud_) layer->gameHud_->EndPropTeach();
    });
    releaseSoon();
  } else if (teach_.basicTeach()) {
    // The lesson shows first; the swap control ignores taps and the pause button waits.
    Invoke(std::string(kEnterLock), kTeachRelease, [self] {
      GameLayer* layer = self.Get();
      if (!layer) return;
      // Both teach flags stay on until OnShotFired sees the first shot and turns them off
      // together.
      if (Battery* launcher = layer->launcher_.Get()) launcher->SetTeach(true);
      if (layer->gameHud_) layer->gameHud_->SetTeach(true);
      layer->SetTouchEnabled(true, kEnterLock);
    });
  } else {
    SetTouchEnabled(true, kEnterLock);
  }
}

void GameLayer::OnLevelEnded(bool won) {
  // Outside auto play the end of a level needs nothing from this layer.
  if (!GamePlayConfig::attack.enable) return;
  if (won)
    AutoAttackLevel();
  else
    ReplayLevel();
}

// Picks the level to play after a win. A repeat of 0 moves on each time and a negative one stays
// on current for good. A positive repeat replays a level that many times: with 2, timesOfSameLevel
// goes from -1 to 1 to 0 while current is returned, and the third win moves on. The value -1 marks
// a count that has not started.
int32_t GameLayer::NextAutoAttackLevel(int32_t current, int32_t& timesOfSameLevel, GamePlayConfig::Attack& attack) {
  auto next = [&] {
    timesOfSameLevel = -1;
    // Without a list the levels simply count up. A listed level is removed as it is taken, so the
    // caller's attack settings shrink with use.
    if (attack.levels.empty()) return current + 1;
    int32_t front = attack.levels.front();
    attack.levels.erase(attack.levels.begin());
    return front;
  };
  if (attack.repeat == 0) return next();
  if (attack.repeat < 0) return current;
  if (timesOfSameLevel == -1) {
    timesOfSameLevel = attack.repeat - 1;
  } else if (timesOfSameLevel > 0) {
    --timesOfSameLevel;
  } else {
    int32_t chosen = next();
    // Must come after next(), which resets the counter to -1. The new level starts at the full
    // repeat, so with 2 its wins count 2 to 1 to 0 and it too is replayed twice.
    timesOfSameLevel = attack.repeat;
    return chosen;
  }
  return current;
}

void GameLayer::AutoAttackLevel() {
  GameControl* control = GameControl::instance();
  // No control means no scene to restart, so the counter and the level list are left untouched.
  if (!control) return;
  int32_t current = control->levelId;
  int32_t chosen = NextAutoAttackLevel(current, autoAttackTimesOfSameLevel, GamePlayConfig::attack);
  // Ids start at 1, so the pack's count is its last level.
  if (chosen < 1 || chosen > LevelManager::GetInstance().GetLevelCount(LevelType::eNormal)) return;
  // The restart runs on the next frame, outside the turn that has just ended.
  engine::Handle<GameControl> handle(control);
  control->Invoke("AutoAttackLevel", 0, [handle, current, chosen] {
    GameControl* later = handle.Get();
    if (!later) return;
    if (chosen == current)
      later->Replay();
    else
      later->GotoLevel(chosen);
  });
}

bool GameLayer::ReplayLevel() {
  GameControl* control = GameControl::instance();
  if (!control) return false;
  engine::Handle<GameControl> handle(control);
  control->Invoke("AutoAttackReplay", 0, [handle] {
    if (GameControl* later = handle.Get()) later->Replay();
  });
  // True means the replay is scheduled, not that it has run.
  return true;
}

void GameLayer::Swap() {
  if (Battery* launcher = launcher_.Get()) launcher->Swap(false);
}

void GameLayer::AddTouchSimulator() {
  SetTouchEnabled(true, "");
  if (auto* touches = gameObject()->GetComponent<TouchSimulator>()) input_.Attach(*touches);
}

// Empties the layer for the next level while keeping the layer itself, the board layer, the
// launcher and the top line marker. Pieces are untagged as well as destroyed, and timers, touch
// locks and lessons are dropped so that nothing from the old level acts on the new one.
void GameLayer::Clear() {
  // The slide-in and every timed step of the old level stop with it.
  StopAllAction();
  // Untagged at once, so the next level's pieces on the same cells are the ones found.
  auto removeChildren = [](CCNode* parent, const CCNode* keep) {
    if (!parent) return;
    parent->StopAllAction();
    // Works on a copy of the child list, so changes to the parent's list during the loop cannot
    // disturb it.
    std::vector<engine::Transform*> children = parent->transform()->children();
    for (engine::Transform* child : children) {
      auto* node = child->gameObject()->GetComponent<CCNode>();
      // The top line marker belongs to the layer, not to the level; OnCreated makes it once and
      // nothing here would make it again.
      if (node == keep) continue;
      if (node) node->SetTag(-1);
      engine::Destroy(child->gameObject());
    }
  };
  removeChildren(bubbleLayer_.Get(), topLine_.Get());
  if (Battery* launcher = launcher_.Get()) launcher->Clear();
  input_.HideProjectionBubble();
  if (auto* touches = gameObject()->GetComponent<TouchSimulator>()) touches->SetEnabled(false);
  ClearTouchLocks();
  teach_.Clear();
  // A release still due from the old level's ready step would unlock the new level's slide-in.
  CancelInvoke(kEnterLock);
  shineDuration_ = 0;
}

void GameLayer::SetRemainingbubble(int32_t count) {
  if (board_) board_->remainingbubble = count;
  if (gameHud_) gameHud_->SetRemainingbubbleText(count);
}

void GameLayer::SetTouchEnabled(bool enabled, std::string_view tag) {
  // Read before the base call changes the locks; afterwards there would be no way to tell that the
  // last lock has just gone.
  bool was = TouchEnabled();
  LayerViewDefaults::SetTouchEnabled(enabled, tag);
  // The HUD's buttons follow the locks: off with the first, on when the last goes.
  if (gameHud_ && (!enabled || was != TouchEnabled())) gameHud_->SetUITouchEnable(TouchEnabled());
}

void GameLayer::Update() {
  // Outside a scheduled turn the flight, the turn and the shine all stand still.
  if (!turn_.Scheduled()) return;
  float dt = engine::Time::deltaTime();
  UpdateTransparentInterval();
  turn_.Update(dt);
  StepShine(dt);
}

// Counts down while the board waits for a shot. Any other state refills the timer, so a shine
// needs a full SHINE_DURATION of unbroken waiting.
void GameLayer::StepShine(float dt) {
  if (!board_ || board_->gameState != GameStateEnum::eWaiting) {
    shineDuration_ = SHINE_DURATION;
  } else if (shineDuration_ < 0) {
    shineDuration_ = SHINE_DURATION;
    Shine();
  } else {
    shineDuration_ -= dt;
  }
}

int32_t GameLayer::Shine() {
  int32_t shone = 0;
  if (!board_) return shone;
  LevelModel& model = board_->levelModel();
  // Counts a hit as part of the test: after the increment the comparison is true, so the result is
  // that of the draw. Callers draw before checking the piece, so a hit is counted even where the
  // cell has no view.
  auto drawn = [&shone] { return engine::Random::Range(0, 100) <= SHINE_PROBABILITY && ++shone > 0; };
  // Clipped at both ends: the top row may be negative, and mapRows may reach past the rows the
  // model holds.
  for (int32_t r = std::max(GetTopRow(), 0); r <= std::min(board_->mapRows, model.RowCount() - 1); ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      TileModel& tile = model.Tile(r, c);
      if (!tile.IsUsed()) continue;
      // Ice is tested first, so a mirror ball under ice lets the ice shine and not itself.
      if (tile.HasProperty(Property::eIce)) {
        Cover* ice = GetCover(r, c, Property::eIce);
        if (drawn() && ice) ice->Shine();
      } else if (PropertyUtil::IsMirrorBall(tile.TypeId())) {
        Bubble* mirror = GetBubble(r, c);
        if (drawn() && mirror) mirror->Shine();
      }
    }
  }
  return shone;
}

engine::Vec2 GameLayer::FireworkOrigin() const { return launcher_ ? launcher_->worldPosition() : DefaultLauncherPosition(); }

float GameLayer::DefaultBallTopY() { return Display::visible_half_height() - kBallTopBelowTop; }

engine::Vec2 GameLayer::DefaultLauncherPosition() { return {0, kLauncherAboveBottom - Display::visible_half_height()}; }

// Checks in debug builds what the position conversions rely on: no scaling, and a layer at the
// origin. A running shake is the one allowed offset.
void GameLayer::CheckPlacement() const {
  assert(((worldPosition().x == 0 && worldPosition().y == 0) || (shake_ && shake_->IsActive())) && GetScale() == 1 &&
         "the play layer stands at the origin but while it shakes, unscaled");
  assert((!bubbleLayer_.Get() || bubbleLayer_.Get()->GetScale() == 1) && "the board layer is unscaled");
}

void GameLayer::AttachBoard(BoardContext& board) {
  // The launcher stands on the HUD's mark before the aim line reads where it is.
  if (Battery* launcher = launcher_.Get()) launcher->SetWorldPosition(gameHud_ ? gameHud_->GetBatteryPosition() : DefaultLauncherPosition());
  // Board geometry comes before the aim line, because ScreenMeasures reads the ballTopY_ stored
  // here as well as the launcher's position. The launcher is attached last, when aim_ exists.
  AttachBoard(board, gameHud_ ? gameHud_->GetBallTopPosition().y : DefaultBallTopY());
  aim_ = std::make_unique<ModelAimLine>(board, ScreenMeasures());
  if (Battery* launcher = launcher_.Get()) launcher->Attach(board);
}

void GameLayer::AttachBoard(BoardContext& board, float ballTopY) {
  board_ = &board;
  ballTopY_ = ballTopY;
  geometry_.maplineCount = board.levelModel().mapline_count;
  // CalculateBoundary adds to freeSpace, so without this reset a second attach would pile its
  // value on the first.
  geometry_.freeSpace = 0;
  // Has to run before CalculateBoundary, which reads FREE_SPACE_LINE; the marker below needs the
  // results of both.
  CalculateFreeSpaceLine();
  CalculateBoundary(ballTopY);
  if (CCSprite* marker = topLine_.Get())
    marker->SetPosition(engine::Vec2{Display::design_half_width, GetTopHeight(geometry_.maplineCount)});
}

engine::Vec2 GameLayer::ConvertToLocalPosition(const engine::Vec2& world) const {
  CheckPlacement();
  CCLayer* layer = bubbleLayer_.Get();
  // Without a board layer the world position comes back unchanged.
  return layer ? layer->ConvertToNodeSpace(world) : world;
}

int32_t GameLayer::GetTagForLocation(const IntCoord& coord) { return BoardQueries::GetTagForLocation(coord); }

int32_t GameLayer::GetLocalZOrderForLocation(const IntCoord& c) { return BoardContext::GetLocalZOrderForLocation(c); }

int32_t GameLayer::GetTopRow() const { return board_ ? board_->GetTopRow() : 0; }

GameLayer::RowPair GameLayer::GetDestroyRows() const { return board_ ? board_->GetDestroyRows() : RowPair{0, 0}; }

float GameLayer::GetTopLineHeight() const {
  CCSprite* marker = topLine_.Get();
  return marker ? marker->worldPosition().y : 0;
}

// A missing marker reads as height 0, which counts as in the screen.
bool GameLayer::LineInScreen() const { return GetTopLineHeight() < Display::visible_half_height(); }

float GameLayer::TopLineSpriteHeight() const {
  CCSprite* marker = topLine_.Get();
  return marker ? marker->size().y : 0;
}

float GameLayer::GetTopHeight(int32_t row) const {
  int32_t m = geometry_.maplineCount;
  int32_t s = board_ ? board_->FREE_SPACE_LINE : 11;
  // Picks the row count that sets the ceiling. With s = 11, a map of 20 rows uses row but at least
  // 11: row 20 gives 20 and row 5 gives 11. A map of 8 rows stays at 8 until row reaches 11 and
  // then grows with it: row 13 gives 8 + 13 - 11 = 10.
  int32_t n = m >= s ? std::max(s, row) : (row >= s ? m + row - s : m);
  return BoardGeometry::CeilingHeight(geometry_.freeSpace, TopLineSpriteHeight(), n);
}

void GameLayer::CalculateFreeSpaceLine() {
  if (board_) board_->FREE_SPACE_LINE = BoardGeometry::FreeSpaceLine(engine::Screen::width(), engine::Screen::height());
}

void GameLayer::CalculateBoundary(float ballTopY) {
  BoardGeometry::Screen screen;
  screen.visibleHalfHeight = Display::visible_half_height();
  screen.ballTopY = ballTopY;
  geometry_.freeSpace += BoardGeometry::FreeSpace(geometry_.maplineCount, board_ ? board_->FREE_SPACE_LINE : 11, screen);
}

BoardGeometry::Screen GameLayer::ScreenMeasures() const {
  BoardGeometry::Screen screen;
  screen.visibleHalfHeight = Display::visible_half_height();
  screen.ballTopY = ballTopY_;
  screen.launcher = launcher_ ? launcher_->worldPosition() : DefaultLauncherPosition();
  screen.topLineHeight = TopLineSpriteHeight();
  return screen;
}

Bubble* GameLayer::GetBubble(const IntCoord& coord) {
  CCLayer* layer = bubbleLayer_.Get();
  // The tag is the link between cell and piece. A piece whose tag was set to -1 is no longer found
  // here, even while its view is still on the screen.
  return layer ? layer->GetChildByTag<Bubble>(GetTagForLocation(coord)) : nullptr;
}

Cover* GameLayer::GetCover(int32_t row, int32_t col, Property p) {
  Bubble* bubble = GetBubble(row, col);
  return bubble ? bubble->GetCover(p) : nullptr;
}

// Places a piece and makes it findable by its cell. A null piece, or one that is not a Bubble, is
// ignored.
void GameLayer::AddBubble(IBubble* piece, const IntCoord& location) {
  CCLayer* layer = bubbleLayer_.Get();
  auto* bubble = dynamic_cast<Bubble*>(piece);
  if (!bubble || !layer) return;
  layer->AddChild(bubble, 0, GetLocalZOrderForLocation(location), GameSortingLayers::Default, false);
  bubble->SetLocation(location);
  bubble->SetPosition(ConvertToLocalPosition(location));
  bubble->SetTag(GetTagForLocation(location));
}

void GameLayer::ResetBubbleState() {
  if (board_) board_->ResetBubbleState();
}

// --- pieces ---

Bubble* GameLayer::CreateBubble(const PropertyVector& properties, const IntCoord& cell) { return Bubble::Create(properties, cell); }

Bubble* GameLayer::CreateBubble(BallType type, const IntCoord& cell) { return Bubble::Create(type, cell); }

Cover* GameLayer::CreateCover(Property p, int32_t branch) { return Cover::Create(p, branch); }

ITileNode* GameLayer::TileNodeOf(const engine::Handle<CCNode>& node) { return engine::FastCast<ITileNode>(static_cast<engine::Component*>(node.Get())); }

void GameLayer::DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) {
  if (Bubble* bubble = GetBubble(cell)) bubble->Die(argument);
}

Bubble* GameLayer::EraseBubble(const IntCoord& cell) {
  Bubble* bubble = GetBubble(cell);
  // Takes the piece out of lookup without destroying it; the caller receives it and can still
  // animate or remove it.
  if (bubble) bubble->SetTag(-1);
  return bubble;
}

void GameLayer::PlayDroppingAction(IBubble* piece, bool collect, float delay) {
  auto* bubble = dynamic_cast<Bubble*>(piece);
  if (bubble == nullptr) return;
  // A dropped ball charges the free bomb while the HUD takes more and no free bomb is flying.
  bool toBomb = collect && !isPropFreeBomb_ && gameHud_ && gameHud_->CanUseFreePropBombBall();
  BubbleDrop::Play(*this, *bubble, dropData(), dropCurves_, DownPosY(), board_ && board_->gameState == GameStateEnum::eFail, delay,
                   toBomb ? gameHud_ : nullptr);
}

float GameLayer::DownPosY() const { return gameHud_ ? gameHud_->GetBallFallPosition() : kDownAboveBottom - Display::visible_half_height(); }

void GameLayer::ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) {
  auto* old = dynamic_cast<Bubble*>(oldBubble);
  if (old == nullptr) return;
  // The new piece takes over the old one's cell before the old one goes. When newBubble is null or
  // not a Bubble, nothing is added and the old piece is still removed.
  AddBubble(newBubble, old->GetLocation());
  old->RemoveFromParent();
}

void GameLayer::SetBubbleLocation(IBubble* piece, const IntCoord& cell) {
  auto* bubble = dynamic_cast<Bubble*>(piece);
  if (bubble == nullptr) return;
  bubble->SetLocation(cell);
  bubble->SetPosition(ConvertToLocalPosition(cell));
  // Without the new tag GetBubble would go on finding the piece under its old cell. The sorting
  // order depends on the cell too and is renewed with it.
  bubble->SetTag(GetTagForLocation(cell));
  bubble->SetSortingOrder(GetLocalZOrderForLocation(cell));
}

void GameLayer::AddBubbleLayer() {
  if (!board_) return;
  PlayLayerSteps::AddBubbleLayer(*this, *board_);
  PlaceBoardLayer();
}

void GameLayer::PlaceBoardLayer() {
  CCLayer* layer = bubbleLayer_.Get();
  if (!layer || !aim_) return;
  layer->SetPosition(aim_->Geometry().layerOrigin);
  // The starting point for the next scroll, which moves the layer by the difference from this
  // height.
  placedY_ = aim_->Geometry().layerOrigin.y;
}

void GameLayer::ScrollBubbleLayer() {
  CCLayer* layer = bubbleLayer_.Get();
  if (!layer || !aim_) return;
  float target = aim_->Geometry().layerOrigin.y;
  // Measured from the last planned height, not from where the layer is now: with placedY_ at 2.0
  // and a target of 2.8 the layer moves by 0.8. placedY_ is advanced at once, so the next call
  // starts from this target.
  float offset = target - placedY_;
  placedY_ = target;
  // The aim line's top wall follows the ceiling to where the scroll leaves it.
  if (Battery* launcher = launcher_.Get()) launcher->SetTopHeight(aim_->Geometry().ceilingY);
  engine::Handle<GameLayer> self(this);
  BoardScroll::Run(*layer, offset, [self](bool enabled) {
    if (GameLayer* gameLayer = self.Get()) gameLayer->SetTouchEnabled(enabled, BoardScroll::kScrollLock);
  });
}

IntCoord GameLayer::AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) {
  return aim_ ? aim_->AdjustPlaceCoord(hit, turningPoint, endPoint) : IntCoord(-1, -1);
}

void GameLayer::PlayFailEffect(std::function<void()> drop) {
  SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(kEarthquakeSound), 0);
  LayerViewDefaults::PlayFailEffect(std::move(drop));
}

// --- the shot's flight ---

void GameLayer::FlyShootBubble(const IAimLine::AimLineData& aim, const IntCoord& cell, BallType shot, std::function<void()> arrived) {
  engine::Vec2 from = launcher_ ? launcher_->worldPosition() : DefaultLauncherPosition();
  Bubble* ball = CreateBubble(shot, IntCoord::NPOS);
  if (ball == nullptr) {
    // A kind without a view still lands, after its flight time.
    PlayLayerSteps::After(*this, PlayLayerSteps::FlightTime(from, aim.path, ShotFlight::kBubbleSpeed), std::move(arrived));
    return;
  }
  AddChild(ball, GameSortingLayers::ShootBubbleLayer);
  ball->SetPosition(from);
  ball->OnShoot(ITileNode::Argument().Set(static_cast<IGameLayer*>(this)));
  // UpdateTransparentInterval follows the ball through flying_ and measures its path from
  // flyingFrom_, so both are set as the flight begins.
  flying_ = ball;
  flyingFrom_ = from;
  CCLayer* layer = bubbleLayer_.Get();
  // A negative row or column means the shot ends on no cell. The flight then gets no target and
  // there is no impact effect.
  bool landsOnCell = cell.row >= 0 && cell.col >= 0 && layer != nullptr;
  // Adding the cell's local position to the layer's world position is enough because the board
  // layer is unscaled.
  engine::Vec2 target = landsOnCell ? layer->worldPosition() + ConvertToLocalPosition(cell) : engine::Vec2{};
  engine::Handle<GameLayer> self(this);
  bool wobbles = landsOnCell && !PropertyUtil::IsPropBall(shot);
  ShotFlight::Fly(*ball, from, landsOnCell ? &target : nullptr, aim.path, layer ? layer->GetScale() : 1,
                  [self, cell, wobbles, arrived = std::move(arrived)] {
                    // The landing is reported before the impact effect. The layer is looked up
                    // afterwards, since the callback may have ended it.
                    if (arrived) arrived();
                    if (GameLayer* gameLayer = self.Get(); gameLayer && wobbles) ShotFlight::PlayImpactEffect(*gameLayer, cell);
                  });
}

// Hands over the stretch the ball has flown since the last call, in board coordinates. The end of
// one stretch becomes the start of the next, so the path has no gaps however long a frame takes.
// Fire balls are left out.
void GameLayer::UpdateTransparentInterval() {
  Bubble* ball = flying_.Get();
  if (!ball || !board_ || FireBallBurn::IsFireBall(ball->GetTypeId())) return;
  engine::Vec2 to = ball->worldPosition();
  ShotReactions::UpdateTransparentInterval(*board_, input_.Preview().lenses(), ConvertToLocalPosition(flyingFrom_), ConvertToLocalPosition(to));
  flyingFrom_ = to;
}

void GameLayer::FlyFireBall(const IAimLine::AimLineData& aim, BallType shot, const std::vector<FireReport>& reports,
                            std::function<void(const FireReport&)> reported, std::function<void()> ended) {
  engine::Vec2 from = launcher_ ? launcher_->worldPosition() : DefaultLauncherPosition();
  Bubble* ball = CreateBubble(shot, IntCoord::NPOS);
  if (ball == nullptr) {
    // Without a view for this ball the base class takes over with both callbacks, so the reports
    // and the end are left to it.
    ITurnView::FlyFireBall(aim, shot, reports, std::move(reported), std::move(ended));
    return;
  }
  AddChild(ball, GameSortingLayers::ShootBubbleLayer);
  ball->SetPosition(from);
  // The flame trails behind the ball along the aim.
  ball->OnShoot(ITileNode::Argument().Set(static_cast<IGameLayer*>(this)).SetAngle(aim.angle));
  flying_ = ball;
  engine::Handle<GameLayer> self(this);
  auto report = [self, shot, reported = std::move(reported)](const FireReport& fired) {
    if (GameLayer* layer = self.Get()) layer->OnFireReport(fired, shot, reported);
  };
  CCLayer* layer = bubbleLayer_.Get();
  ShotFlight::FlyFireBall(*ball, from, aim.fireBallBoundary, reports, std::move(report), layer ? layer->GetScale() : 1, [self, ended = std::move(ended)] {
    // The end is reported first; then layer and ball are looked up again, because either may be
    // gone by now. A ball that is still there dies here.
    if (ended) ended();
    GameLayer* gameLayer = self.Get();
    Bubble* flown = gameLayer ? gameLayer->flying_.Get() : nullptr;
    if (flown) flown->Die(ITileNode::Argument().Set(static_cast<IGameLayer*>(gameLayer)));
  });
}

void GameLayer::OnFireReport(const FireReport& report, BallType shot, const std::function<void(const FireReport&)>& reported) {
  Bubble* ball = flying_.Get();
  // Once the ball is gone or hidden, for instance drawn into a black hole, further reports are not
  // passed on.
  if (!ball || !ball->IsVisible() || !board_) return;
  if (reported) reported(report);
  if (!report.blackHole) return;
  LevelModel& model = board_->levelModel();
  // A report can cover several cells; the first one still in use and not dropping is taken as the
  // black hole.
  auto live = std::find_if(report.cells.begin(), report.cells.end(), [&model](const IntCoord& cell) {
    const TileModel& tile = model.Tile(cell);
    return tile.IsUsed() && !tile.isDropping;
  });
  Bubble* hole = live != report.cells.end() ? GetBubble(*live) : nullptr;
  if (!hole) return;
  hole->Active(ITileNode::Argument().Set(shot));
  SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(kBlackHoleSound), 0);
  ball->SetActive(false);
  // The flying ball has just been switched off, so a second ball of the same kind plays the end at
  // its position: it shrinks while it moves into the hole, closes the aim preview's mask and
  // removes itself.
  Bubble* drawn = CreateBubble(shot, IntCoord::NPOS);
  if (!drawn) return;
  AddChild(drawn, GameSortingLayers::ShootBubbleLayer);
  drawn->SetPosition(ball->worldPosition());
  engine::Vec2 into = hole->worldPosition();
  engine::Handle<GameLayer> self(this);
  drawn->RunAction(std::make_shared<VoSequence>(VoActionList{
      std::make_shared<VoSpawn>(std::make_shared<VoScaleBy>(kBlackHoleDraw, 0.1f), std::make_shared<VoMoveTo>(kBlackHoleDraw, into.x, into.y)),
      std::make_shared<PelCallFunc>([self] {
        if (GameLayer* layer = self.Get()) layer->input_.Preview().Select().CloseMask();
      }),
      std::make_shared<VoRemoveSelf>()}));
}

// --- the running numbers and the tips ---

void GameLayer::SetCombo(int32_t combo) {
  if (board_) board_->combo = combo;
  OnComboChanged(combo);
}

void GameLayer::SetFireEnergyFull() { ShowFireEnergy(static_cast<float>(GamePlayConfig::propFlameEnergyCapacity)); }

void GameLayer::ShowFireEnergy(float energy) {
  fireEnergyBar_ = energy;
  if (gameHud_) gameHud_->SetFireEnergyBar(energy, kEnergyBarSegments);
}

void GameLayer::ShowBombEnergy(bool full) {
  bombEnergyFull_ = full;
  if (gameHud_) gameHud_->SetBombEnergyBar(full);
}

void GameLayer::CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) {
  constexpr int32_t kOrder = 100;
  static constexpr std::string_view kLayer = "Common";
  CCLayer* board = bubbleLayer_.Get();
  // The cell's position is local to the board layer, but the sprite becomes a child of this layer,
  // so the path is worked out in world coordinates.
  engine::Vec2 from = board ? board->ConvertToWorldSpace(ConvertToLocalPosition(cell)) : engine::Vec2{};
  // The free rocket it charges; the world origin without a HUD.
  engine::Vec2 to = gameHud_ ? gameHud_->GetRocketCollectPosition() : engine::Vec2{};
  CCSprite* energy = CCSprite::Create("fire_energy");
  AddChild(energy, kLayer);
  energy->SetSortingOrder(kOrder);
  energy->SetWorldPosition(from);
  engine::Handle<GameLayer> self(this);
  // The arrival runs before the sprite goes so that the callback is never lost with it.
  auto arrive = [self, to, callback = std::move(callback)] {
    if (GameLayer* layer = self.Get()) {
      if (CCParticle* claimed = CCParticle::Create("claimed")) {
        layer->AddChild(claimed, kLayer);
        claimed->SetSortingOrder(kOrder);
        claimed->SetWorldPosition(to);
        claimed->Play();
      }
      SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(kFireEnergySound), 0);
    }
    // Outside the layer check, so the caller hears of the arrival even when the layer has gone.
    if (callback) callback();
  };
  energy->RunAction(std::make_shared<VoSequence>(VoActionList{std::make_shared<VoMoveTo>(kFireEnergyFlight, to.x, to.y),
                                                              std::make_shared<PelCallFunc>(std::move(arrive)),
                                                              std::make_shared<VoRemoveSelf>()}));
}

void GameLayer::SetDropCount(int32_t count) {
  // The record keeps the largest drop of the level, while the bomb energy follows the present
  // count and can go off again.
  maxDropBubbles_ = std::max(maxDropBubbles_, count);
  ShowBombEnergy(count > kBombEnergyDrops);
}

void GameLayer::OnRemainingbubbleChanged(int32_t count, bool gameOver) {
  if (gameHud_) gameHud_->SetRemainingbubbleText(count);
  // The count is shown in every state, the tips only while the board waits for a shot. They need
  // exactly 5 or 10, so a count that jumps past these values shows none.
  if (gameOver || !board_ || board_->gameState != GameStateEnum::eWaiting) return;
  if (count == 5) RunTipsEffect("5_shots_left");
  if (count == 10) RunTipsEffect("10_shots_left");
}

void GameLayer::OnScoreChanged(int32_t score, bool immediately) {
  if (!gameHud_) return;
  // A daily challenge shows the gold still on the board while it is played.
  bool coins = levelType_ == LevelType::eChallenge && score != 0 && !immediately;
  gameHud_->SetScoreText(coins ? boosters_.AccumulateCoinValue() : score, immediately);
}

void GameLayer::OnShotFired(BallType shot) {
  // The first shot ends the basic lesson and gives back the swap control and the pause button that
  // OnReady held.
  if (Battery* launcher = launcher_.Get(); launcher && launcher->IsTeach()) {
    launcher->SetTeach(false);
    if (gameHud_) gameHud_->SetTeach(false);
  }
  if (!PropertyUtil::IsPropBall(shot)) return;
  boosters_.OnSpecBallShot();
  // Stops dropped balls from charging the next free bomb while this one is under way;
  // OnTurnChecked lifts it after the booster's turn.
  if (shot == BallType::ePropFreeBomb) isPropFreeBomb_ = true;
}

void GameLayer::OnTurnChecked(bool boosterShot) {
  if (boosterShot) {
    boosters_.OnSpecBallSettled();
    isPropFreeBomb_ = false;
  }
  boosters_.ClearListeners();
  // The developer's switch wins every level at the end of its first turn.
  if (GameControl::enableOneTarget && board_) board_->gameState = GameStateEnum::eWin;
  if (gameHud_) gameHud_->SetRemainderBubbles(boosters_.AccumulateTargetCount(levelType_));
}

void GameLayer::ShowTapToSkip(std::function<void()> skip) {
  if (!gameHud_) return;
  engine::Handle<GameLayer> self(this);
  gameHud_->ShowTapToSkip([self, skip = std::move(skip)] {
    // When the layer is gone, skip is not called either.
    GameLayer* layer = self.Get();
    if (!layer) return;
    // The show's timed steps stop; the fireworks in flight burst at once and pay their shot.
    layer->StopAllAction();
    PlayLayerSteps::BurstFireworks(*layer, *layer);
    if (skip) skip();
  });
}

void GameLayer::HideTapToSkip() {
  if (gameHud_) gameHud_->HideTapToSkip();
}

void GameLayer::RunTipsEffect(std::string_view name, bool isAdd) {
  RunTipsEffect(EffectData(engine::Handle<CCNode>(this), std::string(kTipsMarrow), std::string(name), "", {0, -1.5f, 0}, "", 0,
                           std::string(GameSortingLayers::EffectLayer)),
                isAdd);
}

void GameLayer::RunTipsEffect(EffectData effectData, bool) {
  tips_.Push(std::move(effectData));
  // One repeating timer serves the whole queue: the first tip starts it without delay, and later
  // tips pushed while it runs just wait their turn.
  if (!IsInvoking(kTipsTimer)) InvokeRepeating(std::string(kTipsTimer), 0, kTipsPeriod, [this] { TipsEffectUpDate(); });
}

void GameLayer::TipsEffectUpDate() {
  GameStateEnum state = board_ ? board_->gameState : GameStateEnum::eWaiting;
  bool levelOver = state == GameStateEnum::eWin || state == GameStateEnum::eFail;
  // Stops the timer when the queue reports that it is done; the next push starts it again.
  if (tips_.UpDate(levelOver)) CancelInvoke(kTipsTimer);
}

// --- the layer shake ---

std::map<BallType, ShakeData> GameLayer::DefaultBubbleShakes() {
  // Bombs shake longer and harder than lightning: 0.3 s at 0.12 against 0.25 s at 0.08. Types not
  // listed here do not shake by default.
  const ShakeData bomb{TileNodeCall::eDie, 0.3f, {0.12f, 0.12f, 0}, 20};
  const ShakeData lightning{TileNodeCall::eDie, 0.25f, {0.08f, 0.08f, 0}, 20};
  return {{BallType::eBomb, bomb},
          {BallType::eHorizontalBomb, bomb},
          {BallType::eHexagonalBomb, bomb},
          {BallType::ePropBomb, bomb},
          {BallType::eLightning, lightning}};
}

void GameLayer::Shake(BallType type, TileNodeCall callTime) {
  auto found = bubbleShakeDatas.find(type);
  // An entry names the moment it belongs to, so a call for another moment of the same piece does
  // nothing.
  if (isOpenShake && found != bubbleShakeDatas.end() && found->second.callTime == callTime) RunShake(found->second);
}

void GameLayer::Shake(Property p, TileNodeCall callTime) {
  auto found = coverShakeDatas.find(p);
  if (isOpenShake && found != coverShakeDatas.end() && found->second.callTime == callTime) RunShake(found->second);
}

void GameLayer::RunShake(const ShakeData& shake) {
  engine::Tweens::Kill(transform());
  // A shake that is cut short leaves the layer off its place. Without this reset the next shake
  // would swing about that offset, and the placement that CheckPlacement expects would be lost.
  transform()->SetLocalPosition({0, 0, 0});
  shake_ = engine::Tweens::Shake(transform(), shake.duration, shake.strength, shake.vibrato, kShakeRandomness, true);
}

}  // namespace qb
