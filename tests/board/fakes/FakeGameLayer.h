#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/fakes/FakeBubble.h"
#include "board/fakes/FakeLauncher.h"
#include "board/model/LevelModel.h"
#include "board/seams/IGameLayer.h"

namespace qb::testing {

// A play layer for rule and runner tests: it answers from a LevelModel, keeps one FakeBubble
// per used cell (made on first lookup), keeps the counters the rules change, and records every
// call it gets as a line ("AddDestroyBall 3", "NegativeLaser 4 5 1") in `calls`. Views have no
// scene nodes, so TileNodeOf answers none, unless UseNodes gives every piece made from then on a
// node (bubbles under the board layer at their cells, with the covers of their models). A bubble
// taken off the grid stays reachable through ErasedAt. Bubbles that die with this layer in their
// argument, and drops, add to `score`.
class FakeGameLayer : public IGameLayer {
 public:
  // mapRows starts as the board's rows in use.
  explicit FakeGameLayer(LevelModel& model);

  LevelModel& levelModel() override { return model_; }
  // Set `logic` first; throws std::logic_error otherwise.
  GamePlayLogic& playLogic() override;
  ProduceBubbleAI* produceBubbleAI() override { return chooser; }
  IBattery* battery() override { return &launcher; }
  IAimLine* aimLine() override { return &aim; }
  IUIFormGame* uiFormGame() override { return &hud; }
  engine::Handle<CCNode> bubbleLayer() const override { return board_; }
  // Pieces made from now on get scene nodes; needs a running engine.
  void UseNodes(CCNode* boardLayer) { board_ = boardLayer; }

  IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell) override;
  IBubble* CreateBubble(BallType type, const IntCoord& cell) override;
  ICover* CreateCover(Property p, int32_t branch) override;
  ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) override;

  void AddBubble(IBubble* bubble, const IntCoord& cell) override;
  void AddDestroyBall(BallType type) override;
  void AddDropCountInLoop() override;
  void AddRemainingbubble(int32_t count, bool gameOver) override;
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override;
  void AutoAttackReplay() override { Log("AutoAttackReplay"); }
  void CheckFallingCollectItems(const IntCoord& cell) override { Log("CheckFallingCollectItems", cell); }
  // Then `onCheckGameState`, when a test plays the layer's end of turn.
  void CheckGameState() override;
  // Calls the callback at once.
  void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) override;
  // A unit hex layout: x = column (+ 0.5 in odd rows), y = -row x sqrt(3) / 2.
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override;
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override;
  // The board layer stands at the world origin.
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override { return worldPosition; }
  // Curves through the midpoint (no side offset).
  std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float) override;
  std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) override;
  using IGameLayer::DieBubble;
  void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) override;
  IBubble* EraseBubble(const IntCoord& cell) override;
  // Then `onFallingMatchUpdate`, when a test plays the layer's settle step.
  void FallingMatchUpdate(float dt) override;
  BubbleTypesInView FindBubbleTypeVecInView() override { return typesInView; }
  std::vector<BallType> FindBubbleTypeVecInViewLine() override { return typesInViewLine; }
  // The cell alone for a booster ball, else the same-colour match group when it has 3 cells.
  void FindDeleteBubble(const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) override;
  void FindDeleteBubbleByPropRainbow(std::vector<IntCoord>& coords, const IntCoord& landing, const engine::Vec2& point) override;
  // Balls of the colour in the destroy rows, row by row, not gated, cloaked or under lamber.
  void FindSameColorBubble(std::vector<IntCoord>& coords, BallType color) override;
  using IGameLayer::GetBubble;
  IBubble* GetBubble(const IntCoord& cell) override;
  int32_t GetBubbleCountInLayer() const override;
  int32_t GetTagForLocation(const IntCoord& cell) const override { return GetLocalZOrderForLocation(cell) + 1; }
  void NegativeLaser(const IntCoord& cell, BallType type) override { Log("NegativeLaser", cell, ToInt(type)); }
  void NegativeLaserRing(const IntCoord& cell, BallType type, const ITileNode::Argument&) override {
    Log("NegativeLaserRing", cell, ToInt(type));
  }
  void MoveLaserRing(const IntCoord& from, const IntCoord& to) override;
  void MoveLaserRing(const std::vector<IntCoord>&, const std::vector<IntCoord>&) override { Log("MoveLaserRing"); }
  void ActiveLaserRing(const IntCoord& cell) override { Log("ActiveLaserRing", cell); }
  void ActiveLaserRing(const IntCoord& cell, BallType type) override { Log("ActiveLaserRing", cell, ToInt(type)); }
  void OnTouchBegan(float angle) override;
  void OnTouchEnded(float angle) override;
  void PlayDroppingAction(IBubble* bubble, bool collect, float delay) override;
  void RemoveLaserAni(const IntCoord& cell, float) override { Log("RemoveLaserAni", cell); }
  void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) override;
  void ScrollBubbleLayer() override { Log("ScrollBubbleLayer"); }
  void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) override;
  void SetFireEnergyFull() override { Log("SetFireEnergyFull"); }
  void SetBombEnergyFull() override { Log("SetBombEnergyFull"); }
  void SetNeedCheckFalling() override;
  void SetTouchEnabled(bool enabled, std::string_view tag) override;
  // Keeps the callback in `landed`; a test calls it when the shot should land.
  void ShootBubble(std::function<void()> landedCallback) override;

  // Recorded calls starting with `prefix`.
  int CountCalls(std::string_view prefix) const;
  bool TouchEnabled() const { return touchLocks.empty(); }
  // The fake bubble registered at a cell, without making one.
  FakeBubble* BubbleAt(const IntCoord& cell) const;
  // The bubble last taken off the grid at a cell; none when none was.
  FakeBubble* ErasedAt(const IntCoord& cell) const;
  // Every bubble made so far, in the order made.
  std::vector<FakeBubble*> Bubbles() const;

  std::vector<std::string> calls;
  GamePlayLogic* logic = nullptr;
  ProduceBubbleAI* chooser = nullptr;
  FakeBattery launcher;
  FakeAimLine aim;
  FakeUIFormGame hud;
  std::map<BallType, int32_t> destroyBalls;
  int32_t dropCount = 0;
  int32_t score = 0;
  std::map<std::string, int32_t, std::less<>> touchLocks;
  std::function<void()> landed;
  BubbleTypesInView typesInView;
  std::vector<BallType> typesInViewLine;
  // Bubble views made from now on (and their covers) report their animations at once.
  bool viewsReportAtOnce = false;
  std::function<void(float)> onFallingMatchUpdate;
  std::function<void()> onCheckGameState;

 private:
  template <class... Args>
  void Log(std::string_view call, Args&&... args);
  FakeBubble* Own(std::unique_ptr<FakeBubble> bubble);
  // The cell a tag names (GetTagForLocation backwards); NPOS for none.
  static IntCoord CellOfTag(int32_t tag);
  void GiveNode(FakeBubble& bubble);

  LevelModel& model_;
  std::vector<std::unique_ptr<FakeBubble>> bubbles_;
  std::vector<std::unique_ptr<FakeCover>> covers_;
  std::map<IntCoord, FakeBubble*> byCell_;
  std::map<IntCoord, FakeBubble*> erased_;
  engine::Handle<CCNode> board_;
};

}  // namespace qb::testing
