#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/aim/ModelAimLine.h"
#include "board/chooser/ProduceBubbleAI.h"
#include "board/model/LevelMeta.h"
#include "board/model/LevelModel.h"
#include "board/model/LevelType.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/IAimLine.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/StateMachine.h"
#include "play/standin/HeadlessBattery.h"
#include "play/standin/HeadlessHud.h"
#include "scene/CCNode.h"

namespace qb {

class HeadlessBubble;

// The play layer's headless stand-in: plays one level on the board model with no play scene,
// inside the engine's frame loop, until the play scene exists. It answers every service the
// rules, the runners, the after-shot chain, the chooser and the auto attack call from the board
// model and the board geometry (BoardGeometry through ModelAimLine, the same as the aim), keeps
// light piece views on a board layer node, flies each shot for as long as a real shot flies,
// settles the board through the removal and falling runners once a frame, and decides the turn:
// the next ball, a win (no colour ball in view and no crystal) with the drop of the board and
// one firework per shot left, or a loss when the shots run out (the continue is declined).
//
// Nothing is drawn and there is no touch input: shots come from the touch handlers by angle,
// that is from the auto attack. The slide-in, teaching, HUD tips, sounds, shakes, wobbles and
// the flights' paths are the play scene's; the ends of the swallow by a black hole and of the
// pull into a vortex come at once. Free boosters are never offered (HeadlessHud); a fire ball
// from a level's preset balls would land like an ordinary ball.
class HeadlessGameLayer : public CCNode, public IGameLayer {
 public:
  // What became of a level: its final score, stars and shots fired.
  struct Outcome {
    bool won = false;
    int32_t score = 0;
    int32_t stars = 0;
    int32_t shots = 0;
  };

  static constexpr std::string_view kShootLock = "GameLayer::shootBubble";
  static constexpr std::string_view kWinLock = "GameLayer::doWinLogic";
  // Units per second of a flying shot.
  static constexpr float kBubbleSpeed = 25;

  // A new layer on an object of its own, with its board layer below it.
  static HeadlessGameLayer* Create();

  // Starts a level: the board (its random stream seeded with `seed`), the turn machine with the
  // after-shot chain, the rules and the chooser, the pieces and the first two balls. Play
  // begins at once; under auto attack (GamePlayConfig::attack.enable) the first shot is fired.
  void InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed);
  // Called once when the level has ended, after the win's fireworks or the loss's drop.
  std::function<void(const Outcome&)> onLevelEnded;
  bool Ended() const { return ended_; }
  const Outcome& GetOutcome() const { return outcome_; }

  int32_t Score() const { return score_; }
  int32_t ShotsFired() const { return shotsFired_; }
  void AddScore(int32_t points) { score_ += points; }
  // 3, 2 or 1 for a score that reaches the third, second or first of the level's thresholds.
  int32_t StarsFor(int32_t score) const;
  HeadlessBattery& Battery() { return *battery_; }
  // Balls removed per kind in this level.
  const std::map<BallType, int32_t>& DestroyedBalls() const { return destroyBall_; }

  LevelModel& levelModel() override { return *model_; }
  GamePlayLogic& playLogic() override { return *logic_; }
  ProduceBubbleAI* produceBubbleAI() override { return chooser_.get(); }
  IBattery* battery() override { return battery_.get(); }
  IAimLine* aimLine() override { return aim_.get(); }
  IUIFormGame* uiFormGame() override { return &hud_; }
  engine::Handle<CCNode> bubbleLayer() const override { return board_; }

  IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell) override;
  IBubble* CreateBubble(BallType type, const IntCoord& cell) override;
  ICover* CreateCover(Property p, int32_t branch) override;
  ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) override;

  void AddBubble(IBubble* bubble, const IntCoord& cell) override;
  void AddDestroyBall(BallType type) override { ++destroyBall_[type]; }
  void AddDropCountInLoop() override { ++shootingDataInLoop.dropCount; }
  void AddRemainingbubble(int32_t count, bool gameOver) override;
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override;
  // No replay without a level controller: the level ends unwon.
  void AutoAttackReplay() override;
  void CheckFallingCollectItems(const IntCoord&) override {}
  void CheckGameState() override;
  // The energy's flight to the HUD takes its 0.5 s before the callback.
  void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) override;
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override;
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override;
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override;
  std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) override;
  std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) override;
  using IGameLayer::DieBubble;
  void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) override;
  IBubble* EraseBubble(const IntCoord& cell) override;
  void FallingMatchUpdate(float dt) override;
  BubbleTypesInView FindBubbleTypeVecInView() override;
  std::vector<BallType> FindBubbleTypeVecInViewLine() override;
  void FindDeleteBubble(const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) override;
  void FindDeleteBubbleByPropRainbow(std::vector<IntCoord>& coords, const IntCoord& landing, const engine::Vec2& landingPoint) override;
  void FindSameColorBubble(std::vector<IntCoord>& coords, BallType color) override;
  using IGameLayer::GetBubble;
  IBubble* GetBubble(const IntCoord& cell) override;
  int32_t GetBubbleCountInLayer() const override;
  int32_t GetTagForLocation(const IntCoord& cell) const override;
  void NegativeLaser(const IntCoord& cell, BallType type) override;
  void NegativeLaserRing(const IntCoord&, BallType, const ITileNode::Argument&) override {}
  void MoveLaserRing(const IntCoord&, const IntCoord&) override {}
  void MoveLaserRing(const std::vector<IntCoord>&, const std::vector<IntCoord>&) override {}
  void ActiveLaserRing(const IntCoord&) override {}
  void ActiveLaserRing(const IntCoord&, BallType) override {}
  void OnTouchBegan(float angle) override;
  void OnTouchEnded(float angle) override;
  // The fall pays the drop score; its path is the play scene's, so the node leaves at once.
  void PlayDroppingAction(IBubble* bubble, bool collect, float delay) override;
  void RemoveLaserAni(const IntCoord& cell, float fadeTime) override;
  void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) override;
  // The board layer moves to the new bottom line at once.
  void ScrollBubbleLayer() override;
  void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) override;
  void SetFireEnergyFull() override {}
  void SetBombEnergyFull() override {}
  void SetNeedCheckFalling() override { needCheckFalling = true; }
  void SetTouchEnabled(bool enabled, std::string_view tag) override;
  void ShootBubble(std::function<void()> landed) override;

 protected:
  // Steps the turn machine once the level has begun.
  void Update() override;

 private:
  HeadlessBubble* CreateShootBubble(const std::vector<BallType>& colors);
  void AddBubbleLayer();
  void AddShootBubble();
  void ActiveLaser();
  void PlaceBoardLayer();
  // The board-layer geometry after the scrolls so far.
  BoardGeometry Geometry() const { return aim_->Geometry(); }
  void ChamberingShootBubble();
  void ShotOver();
  void DoWinLogic();
  void DoFailLogic();
  void PlayFireworkDisplay(int32_t shotsLeft);
  void LaunchFirework(bool last);
  void TryDroppingAllBubble();
  void EndLevel(bool won);

  // The board first: everything below reads it.
  std::unique_ptr<LevelModel> model_;
  std::unique_ptr<ModelAimLine> aim_;
  std::unique_ptr<StateMachine> fsm_;
  std::unique_ptr<GamePlayLogic> logic_;
  std::unique_ptr<ProduceBubbleAI> chooser_;
  std::unique_ptr<HeadlessBattery> battery_;
  HeadlessHud hud_;
  engine::Handle<CCNode> board_;
  LevelType levelType_ = LevelType::eNormal;
  std::vector<BallType> magazine_;
  std::map<BallType, int32_t> destroyBall_;
  std::map<std::string, int32_t, std::less<>> touchLocks_;
  // The aim of the last release, which the next shot flies.
  IAimLine::AimLineData releasedAim_;
  bool useAI_ = true;
  bool scheduled_ = false;
  bool isFallingStable_ = false;
  bool isFallingStablePreFrame_ = false;
  int32_t score_ = 0;
  int32_t shotsFired_ = 0;
  bool ended_ = false;
  Outcome outcome_;
};

}  // namespace qb
