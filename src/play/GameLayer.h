#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "board/aim/BoardGeometry.h"
#include "board/aim/ModelAimLine.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "board/model/Property.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/IGameLayer.h"
#include "play/LayerViewDefaults.h"
#include "board/turn/TurnFlow.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "play/PathCurves.h"
#include "play/flight/ShakeData.h"
#include "play/hud/IGameHud.h"
#include "play/piece/Bubble.h"
#include "play/piece/Cover.h"
#include "play/input/AimInput.h"
#include "play/input/BasicTeach.h"
#include "play/score/TipsEffectQueue.h"
#include "play/turn/DropCurves.h"
#include "play/launcher/Battery.h"
#include "play/launcher/Boosters.h"
#include "scene/CCLayer.h"

namespace qb {

class BoardContext;
class CCSprite;

// The play layer: the view of the running level's board, over the turn (TurnFlow) that it owns
// and steps once a frame. It holds the board layer (every bubble node of the board, found again
// by its cell's tag) and the ceiling marker, and answers where a cell lies, which rows are on
// screen and which node stands on a cell. The measures and tags come from the board
// (BoardGeometry, BoardQueries, BoardContext), so the play scene and the rules agree exactly.
//
// A shot flies as a ball of its own along the aim's path (ShotFlight), the board layer glides
// to each new bottom line (BoardScroll) and every falling ball drops along its curve
// (BubbleDrop). The layer loads its balls into the launcher (Battery, at the launcher's place).
// The turn and its colour chooser trace with the board's aim line on this screen's measures
// (ModelAimLine), which the drawn aim line (AimLine) matches. With the in-level HUD set
// (SetGameHud, before InitWith), the board hangs below the HUD's ball-top mark, the launcher
// stands on its launcher mark and falling balls land on its fall line; the HUD shows the
// level's numbers, its banner holds the start, its booster bar comes in with the launcher, and
// it answers the rules' free-booster questions.
//
// The play layer stands at the world origin with scale 1 and the board layer keeps scale 1, so
// that world and layer positions differ only by the board layer's offset; debug builds check it.
class GameLayer : public CCLayer, public LayerViewDefaults {
 public:
  using RowPair = std::array<int32_t, 2>;
  using Outcome = TurnFlow::Outcome;

  // While the turn waits for a shot, idle ice covers and mirror balls shine every 3 s, each
  // with a draw of at most 25 out of [0, 100).
  static constexpr float SHINE_DURATION = 3;
  static constexpr int32_t SHINE_PROBABILITY = 25;
  // Without a HUD to place them: the ball-top mark 1.5 below the screen's top edge and the
  // launcher 2 above its bottom edge, as on the design screen.
  static constexpr float kBallTopBelowTop = 1.5f;
  static constexpr float kLauncherAboveBottom = 2.0f;
  // Falling balls land this far above the screen's bottom edge without a HUD to give the height.
  static constexpr float kDownAboveBottom = 1.0f;

  ~GameLayer() override;
  // A new play layer with its board layer and ceiling marker; it becomes the running one.
  static GameLayer* Create();
  // The running level's play layer; none outside a level.
  static GameLayer* Running();

  // Input lock held from the start of the slide-in until the level is ready.
  static constexpr std::string_view kEnterLock = "GameLayer::runEnterAction";
  // The launcher's entry once the board has arrived.
  static constexpr std::string_view kLauncherShow = "ball_roll_show";

  // Starts a level on this layer (TurnFlow::InitWith; the turn steps from the next frame on),
  // then slides the board in (RunEnterAction).
  void InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed);
  // The board comes up from below the screen with input locked: it rises the slide-in distance
  // and half a row more in SlideInDuration with a sine ease out, then settles half a row back in
  // 0.05 s. On arrival the lasers light, the launcher shows and, once the HUD's opening banner
  // has ended too (at once while there is no HUD), the level is ready (OnReady).
  void RunEnterAction();
  // B_HEIGHT x rows + B_HEIGHT x (free-space rows + 1) + the visible half height: from below the
  // screen to the board's place.
  static float SlideInDistance(int32_t rows, int32_t freeSpaceLine, float visibleHalfHeight);
  // distance / 12 seconds, within [1, 2].
  static float SlideInDuration(float distance);
  static constexpr float kSettleTime = 0.05f;
  // Play begins: under auto attack the first shot is fired at once; on the third level's first
  // try the swap is taught, on a booster's unlock level that booster ("teach_lv3", the HUD's
  // booster tutorial) and input returns kTeachRelease s later; else input returns at once.
  void OnReady();
  static constexpr int32_t kSwapTeachLevel = 3;
  static constexpr std::string_view kSwapTeach = "teach_lv3";
  static constexpr float kTeachRelease = 0.2f;

  // Auto play, once a level has been won: the same level again while the repeat count lasts,
  // then the next of the attack's level list (the next level when it is empty); a level past
  // the normal pack ends the run. The level starts on the next frame.
  void AutoAttackLevel();
  // The level auto play chooses after `current`, counting `timesOfSameLevel` down (-1 before the
  // first repeat) and taking from `attack.levels`.
  static int32_t NextAutoAttackLevel(int32_t current, int32_t& timesOfSameLevel, GamePlayConfig::Attack& attack);
  // Kept across restarts.
  int32_t autoAttackTimesOfSameLevel = -1;
  // ITurnView: under auto play a won level moves on and a lost one is played again; a shot
  // search that finds nothing has the level controller replay the level on the next frame
  // (false without one).
  void OnLevelEnded(bool won) override;
  bool ReplayLevel() override;
  // The touches aim and fire from here on (released once with the empty tag).
  void AddTouchSimulator();
  AimInput& Input() { return input_; }
  // The first levels' aiming lesson.
  BasicTeach& Teach() { return teach_; }
  void StopTeach() { teach_.StopTeach(); }
  // The HUD's boosters on this layer.
  Boosters& GetBoosters() { return boosters_; }
  // The animated swap of the launcher's two balls.
  void Swap();
  // Empties the layer for a restart: its pieces, launcher balls, running moves and input locks
  // go; the next InitWith builds the level anew.
  void Clear();
  // The shots left.
  void SetRemainingbubble(int32_t count);
  TurnFlow& Turn() { return turn_; }
  const TurnFlow& Turn() const { return turn_; }

  // The level's board: the rows it uses, its bottom line and rows on screen. It sets the rows on
  // screen for this screen (CalculateFreeSpaceLine) and places the board below the HUD's ball-top
  // mark at world height `ballTopY` (CalculateBoundary).
  void AttachBoard(BoardContext& board, float ballTopY);
  BoardContext* Board() const { return board_; }
  // The world heights of the HUD's marks without a HUD.
  static float DefaultBallTopY();
  static engine::Vec2 DefaultLauncherPosition();

  // Where cells lie, in board-layer space.
  engine::Vec2 ConvertToLocalPosition(int32_t r, int32_t c) const { return ConvertToLocalPosition(IntCoord(r, c)); }
  engine::Vec2 ConvertToLocalPosition(const IntCoord& coord) const override { return geometry_.ConvertToLocalPosition(coord); }
  // A world point in board-layer space.
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& world) const override;
  // The cell under a board-layer point; it may lie off the grid.
  IntCoord ConverToIntCoord(const engine::Vec2& local) const override { return geometry_.ConverToIntCoord(local); }
  static int32_t GetTagForLocation(int32_t row, int32_t col) { return GetTagForLocation(IntCoord(row, col)); }
  static int32_t GetTagForLocation(const IntCoord& coord);
  // The order in layer of a cell's node: lower rows draw over higher ones, right over left.
  static int32_t GetLocalZOrderForLocation(int32_t i, int32_t j) { return GetLocalZOrderForLocation(IntCoord(i, j)); }
  static int32_t GetLocalZOrderForLocation(const IntCoord& c);

  // The rows on screen and the rows effects may reach (see BoardContext).
  int32_t GetTopRow() const;
  bool IsLocationVisible(const IntCoord& location) const { return location.row >= GetTopRow(); }
  RowPair GetDestroyRows() const;
  // The ceiling marker's world height, and whether it is inside the screen.
  float GetTopLineHeight() const;
  bool LineInScreen() const;
  // The layer-space height of the ceiling marker once the bottom line is `row`.
  float GetTopHeight(int32_t row) const;
  void CalculateFreeSpaceLine();
  void CalculateBoundary(float ballTopY);
  float FreeSpace() const { return geometry_.freeSpace; }

  // The node on a cell of the board layer; none on an empty cell.
  Bubble* GetBubble(const IntCoord& coord) override;
  Bubble* GetBubble(int32_t row, int32_t col) { return GetBubble(IntCoord(row, col)); }
  Cover* GetCover(int32_t row, int32_t col, Property p);
  // Puts a ball on a cell of the board layer: child, cell, position and tag, in that order.
  // Nothing for no ball or a piece that is not a ball of the play scene.
  void AddBubble(IBubble* bubble, const IntCoord& location) override;
  // Clears every visited mark of the board (rows from the bottom line up, within the grid).
  void ResetBubbleState();

  // The curved moves of the layer's effects (see PathCurves).
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
    return PathCurves::Bezier(p0, p1, p2, p3, t);
  }
  std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) override {
    return PathCurves::CreateBezierTo(duration, from, to, offset);
  }
  std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) override {
    return PathCurves::CreateSpiralTo(duration, from, to);
  }

  engine::Handle<CCNode> bubbleLayer() const override { return bubbleLayer_; }
  CCSprite* topLine() const { return topLine_.Get(); }

  // The level's score is the turn's.
  void AddScore(int32_t points) { turn_.AddScore(points); }
  int32_t Score() const { return turn_.Score(); }

  // The HUD that shows the numbers below and answers the rules' booster questions; none: the
  // numbers are only kept and the headless stand-in answers.
  void SetGameHud(IGameHud* hud) {
    gameHud_ = hud;
    SetHud(hud);
  }
  IGameHud* GameHud() const { return gameHud_; }
  // The running numbers that the HUD shows: shots left, the combo on the fire-energy bar (of
  // kEnergyBarSegments), the bomb-energy bar (full after a shot that dropped more than
  // kBombEnergyDrops bubbles) and the most bubbles one shot has dropped in this level.
  static constexpr int32_t kEnergyBarSegments = 7;
  static constexpr int32_t kBombEnergyDrops = 9;
  // Never below 0; while waiting for a shot (and not during the win's fireworks) reaching 5 or
  // 10 shots queues its warning tip.
  void AddRemainingbubble(int32_t count, bool isGameOver) { turn_.AddRemainingbubble(count, isGameOver); }
  int32_t GetRemainingbubble() const { return board_ ? board_->remainingbubble : 0; }
  void SetCombo(int32_t combo);
  void AddCombo(int32_t count) { SetCombo(GetCombo() + count); }
  int32_t GetCombo() const { return board_ ? board_->combo : 0; }
  void SetFireEnergyFull() override;
  // The energy of a cell flies as a "fire_energy" sprite to the HUD's fire-ball button in
  // kFireEnergyFlight s; on arrival it bursts ("claimed"), chimes and `callback` runs.
  static constexpr float kFireEnergyFlight = 0.5f;
  static constexpr std::string_view kFireEnergySound = "sounds/fireball_energy";
  void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) override;
  void SetBombEnergyFull() override { ShowBombEnergy(true); }
  float FireEnergyBar() const { return fireEnergyBar_; }
  bool BombEnergyBarFull() const { return bombEnergyFull_; }
  int32_t MaxDropBubbles() const { return maxDropBubbles_; }
  void AddDestroyBall(BallType type) { turn_.AddDestroyBall(type); }

  // The tips played one at a time over the board (TipsEffectQueue), stepped by a repeating
  // timer that runs while tips are queued.
  using EffectData = TipsEffectQueue::EffectData;
  static constexpr std::string_view kTipsTimer = "TipsEffectUpDate";
  static constexpr float kTipsPeriod = 0.1f;
  static constexpr std::string_view kTipsMarrow = "tips_effect";
  // The tip animation `name` of "tips_effect", 1.5 below the layer's centre.
  void RunTipsEffect(std::string_view name, bool isAdd = false);
  void RunTipsEffect(EffectData effectData, bool isAdd = false);
  void TipsEffectUpDate();
  void ShowRunTipsEffect(const EffectData& effectData) { tips_.Show(effectData); }
  const TipsEffectQueue& Tips() const { return tips_; }

  // ITurnView: the turn's counters as the HUD shows them.
  void OnRemainingbubbleChanged(int32_t count, bool gameOver) override;
  void OnComboChanged(int32_t combo) override { ShowFireEnergy(static_cast<float>(combo)); }
  void SetDropCount(int32_t count) override;
  void OnScoreChanged(int32_t score, bool immediately) override;
  // A fired booster ball runs its began listener; a free bomb stops the drops charging the next.
  void OnShotFired(BallType shot) override;
  // A booster shot's ended listener runs once its board has settled; the developer's one-target
  // switch (GameControl::enableOneTarget) wins the level; the HUD counts the targets left.
  void OnTurnChecked(bool boosterShot) override;
  // The HUD's skip button; a tap stops the show (the fireworks in flight burst at once).
  void ShowTapToSkip(std::function<void()> skip) override;
  void HideTapToSkip() override;
  // The HUD's buttons are off while any lock is held.
  void SetTouchEnabled(bool enabled, std::string_view tag) override;

  // IBoardView
  Bubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell) override;
  Bubble* CreateBubble(BallType type, const IntCoord& cell) override;
  Cover* CreateCover(Property p, int32_t branch) override;
  ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) override;
  using LayerViewDefaults::DieBubble;
  void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) override;
  Bubble* EraseBubble(const IntCoord& cell) override;
  // The ball falls off the board (BubbleDrop), paying the drop score unless the level is lost.
  void PlayDroppingAction(IBubble* bubble, bool collect, float delay) override;
  void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) override;
  // The board layer glides to the bottom line (BoardScroll).
  void ScrollBubbleLayer() override;
  void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) override;
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override;

  // ILauncherView
  IBattery* battery() override { return launcher_.Get(); }
  Battery* GetBattery() const { return launcher_.Get(); }
  IAimLine* aimLine() override { return aim_.get(); }

  // ITurnView: the board hangs from the HUD's ball-top mark (DefaultBallTopY without a HUD).
  void AttachBoard(BoardContext& board) override;
  void AddBubbleLayer() override;
  // A ball of the shot's type flies from the launcher to the landing cell's centre (ShotFlight);
  // on arrival the landing runs and, for a ball that is not a booster, its neighbours wobble.
  void FlyShootBubble(const IAimLine::AimLineData& aim, const IntCoord& cell, BallType shot, std::function<void()> arrived) override;
  // A fire ball of the shot's type flies from the launcher straight past the aim's boundary
  // (ShotFlight), each report running when it reaches its dot; at an open black hole it is drawn
  // in ("sounds/blackhole") and the masks its aim opened close.
  static constexpr std::string_view kBlackHoleSound = "sounds/blackhole";
  static constexpr float kBlackHoleDraw = 0.3f;
  void FlyFireBall(const IAimLine::AimLineData& aim, BallType shot, const std::vector<FireReport>& reports,
                   std::function<void(const FireReport&)> reported, std::function<void()> ended) override;
  // One step of the ordinary shot's flight, from where it was at the last step to where it is:
  // the transparent balls its aim crossed (the lenses) break as it passes them.
  void UpdateTransparentInterval();
  // The earthquake rumbles at once; the board drops after the pause.
  static constexpr std::string_view kEarthquakeSound = "sounds/earthquake";
  void PlayFailEffect(std::function<void()> drop) override;
  // The flying shot while one flies.
  Bubble* FlyingBall() const { return flying_.Get(); }
  // The fall's shape and stagger (the board's) and its easings.
  const DropData& dropData() const { return board_ ? board_->dropData : kNoDropData; }
  const DropCurves& dropCurves() const { return dropCurves_; }
  // The height at which falling balls land.
  float DownPosY() const;

  // One idle shine over the rows on screen: each ice cover, else each mirror ball, shines when
  // its own draw from the engine's random source is at most SHINE_PROBABILITY. How many shone.
  int32_t Shine();

  // Shakes the layer for a ball kind's or cover kind's moment: only while isOpenShake is set and
  // the kind's shake names that moment. A new shake stops the running one and recentres the
  // layer first; the shake fades out, unsnapped, with randomness kShakeRandomness.
  static constexpr float kShakeRandomness = 90;
  virtual void Shake(BallType type, TileNodeCall callTime);
  virtual void Shake(Property p, TileNodeCall callTime);
  // Off until the play scene switches it on (GameSceneContent); then the bombs and the
  // lightning rattle the board as they go off.
  bool isOpenShake = false;
  std::map<BallType, ShakeData> bubbleShakeDatas = DefaultBubbleShakes();
  std::map<Property, ShakeData> coverShakeDatas;

 protected:
  void OnCreated() override;
  CCNode& LayerNode() override { return *this; }
  BoardContext* ShownBoard() override { return board_; }
  ITurnFlow& Flow() override { return turn_; }
  // The launcher's place.
  engine::Vec2 FireworkOrigin() const override;
  // Steps the turn once a level has begun, then the idle shine's timer.
  void Update() override;

 private:
  // The layer and the board layer stand unscaled, the layer at the origin but while it shakes
  // (debug builds).
  void CheckPlacement() const;
  static std::map<BallType, ShakeData> DefaultBubbleShakes();
  void RunShake(const ShakeData& shake);
  void ShowFireEnergy(float energy);
  void ShowBombEnergy(bool full);
  float TopLineSpriteHeight() const;
  // This screen's measures as the aim line reads them.
  BoardGeometry::Screen ScreenMeasures() const;
  // A fire report while the fire ball is still seen: the turn hears of it and an open black hole
  // draws the ball in.
  void OnFireReport(const FireReport& report, BallType shot, const std::function<void(const FireReport&)>& reported);
  // Places the board layer where the bottom line leaves it.
  void PlaceBoardLayer();
  // The timer restarts at SHINE_DURATION whenever the turn is not waiting for a shot.
  void StepShine(float dt);
  // The end of the rise, before the settle: the element's introduction when one is due (it
  // makes the level ready when closed), else the join with the banner.
  void OnSlideInArrived(const std::shared_ptr<bool>& otherEnded, const RDTeachData::TeachData& element);
  // The new board element the level introduces on its first try (id 0: none).
  RDTeachData::TeachData DueNewElement() const;
  // The later of the banner's end and the arrival makes the level ready: each calls this, and
  // the second call runs OnReady (the flag belongs to one slide-in).
  void JoinEnter(const std::shared_ptr<bool>& otherEnded);

  engine::Handle<CCLayer> bubbleLayer_;
  engine::Handle<CCSprite> topLine_;
  engine::Handle<Battery> launcher_;
  engine::Handle<Bubble> flying_;
  // Where the flying shot was at the last flight step.
  engine::Vec2 flyingFrom_{};
  DropCurves dropCurves_;
  static constexpr DropData kNoDropData{};
  // Where the board layer was last sent, so that a scroll moves it by the difference.
  float placedY_ = 0;
  BoardContext* board_ = nullptr;
  BoardGeometry geometry_;
  float ballTopY_ = 0;
  float shineDuration_ = 0;
  IGameHud* gameHud_ = nullptr;
  LevelType levelType_ = LevelType::eNormal;
  uint64_t teachID_ = 0;
  // A free bomb is in flight or going off: the balls it drops do not charge the next.
  bool isPropFreeBomb_ = false;
  float fireEnergyBar_ = 0;
  bool bombEnergyFull_ = false;
  int32_t maxDropBubbles_ = 0;
  TipsEffectQueue tips_;
  std::shared_ptr<engine::Tween> shake_;
  TurnFlow turn_{*this};
  AimInput input_{*this};
  BasicTeach teach_{*this};
  Boosters boosters_{*this};
  std::unique_ptr<ModelAimLine> aim_;
};

}  // namespace qb
