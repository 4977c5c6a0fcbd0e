#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/aim/ModelAimLine.h"
#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "board/seams/IAimLine.h"
#include "board/seams/IGameLayer.h"
#include "play/LayerViewDefaults.h"
#include "board/turn/TurnFlow.h"
#include "play/standin/HeadlessBattery.h"
#include "scene/CCNode.h"

namespace qb {

// The play layer's thinnest view: plays one level on the board model with no play scene, inside
// the engine's frame loop, for the tests and benchmarks of the turn. The turn (TurnFlow, the
// one the play scene drives too) decides; this view keeps light piece views on a board layer
// node, answers positions from the board geometry (BoardGeometry through ModelAimLine, the same
// as the aim), flies each shot for as long as a real shot flies and launches the win's fireworks.
//
// Nothing is drawn and there is no touch input: shots come from the touch handlers by angle,
// that is from the auto attack. The slide-in, teaching, HUD tips, sounds, shakes, wobbles and
// the flights' paths are the play scene's; the ends of the swallow by a black hole and of the
// pull into a vortex come at once. Free boosters are never offered (HeadlessHud); a fire ball
// from a level's preset balls would land like an ordinary ball.
class HeadlessGameLayer : public CCNode, public LayerViewDefaults {
 public:
  using Outcome = TurnFlow::Outcome;

  // Units per second of a flying shot.
  static constexpr float kBubbleSpeed = 25;

  // A new layer on an object of its own, with its board layer below it.
  static HeadlessGameLayer* Create();

  // Starts a level (TurnFlow::InitWith) after loading the effect templates.
  void InitWith(const LevelMeta& meta, LevelType levelType, int32_t seed);
  TurnFlow& Turn() { return turn_; }
  const TurnFlow& Turn() const { return turn_; }
  BoardContext& Board() { return turn_.Board(); }
  HeadlessBattery& Battery() { return *battery_; }

  // IBoardView
  engine::Handle<CCNode> bubbleLayer() const override { return bubbleLayer_; }
  IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell) override;
  IBubble* CreateBubble(BallType type, const IntCoord& cell) override;
  ICover* CreateCover(Property p, int32_t branch) override;
  ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) override;
  void AddBubble(IBubble* bubble, const IntCoord& cell) override;
  using LayerViewDefaults::DieBubble;
  void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) override;
  IBubble* EraseBubble(const IntCoord& cell) override;
  using LayerViewDefaults::GetBubble;
  IBubble* GetBubble(const IntCoord& cell) override;
  // The fall pays the drop score; its path is the play scene's, so the node leaves at once.
  void PlayDroppingAction(IBubble* bubble, bool collect, float delay) override;
  void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) override;
  // The board layer moves to the bottom line at once.
  void ScrollBubbleLayer() override;
  void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) override;
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override;
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override;
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override;
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override;
  std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) override;
  std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) override;

  // ILauncherView
  IBattery* battery() override { return battery_.get(); }
  IAimLine* aimLine() override { return aim_.get(); }

  // ITurnView
  void AttachBoard(BoardContext& board) override;
  void AddBubbleLayer() override;
  void FlyShootBubble(const IAimLine::AimLineData& aim, const IntCoord& cell, BallType shot, std::function<void()> arrived) override;

 protected:
  CCNode& LayerNode() override { return *this; }
  BoardContext* ShownBoard() override { return &Board(); }
  ITurnFlow& Flow() override { return turn_; }
  // Steps the turn once the level has begun.
  void Update() override;

 private:
  void PlaceBoardLayer();
  // The board-layer geometry after the scrolls so far.
  BoardGeometry Geometry() const { return aim_->Geometry(); }

  TurnFlow turn_{*this};
  std::unique_ptr<ModelAimLine> aim_;
  std::unique_ptr<HeadlessBattery> battery_;
  engine::Handle<CCNode> bubbleLayer_;
};

}  // namespace qb
