#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/fakes/CallLog.h"
#include "board/fakes/FakeBubble.h"
#include "board/fakes/FakeLauncher.h"
#include "board/model/LevelModel.h"
#include "board/seams/IGameLayer.h"

namespace qb::testing {

// A play layer's view for rule and runner tests: it answers from the board it is attached to,
// keeps one FakeBubble per used cell (made on first lookup) and records every call it gets as a
// line ("DieBubble 0 3", "NegativeLaser 4 5 1") in `calls`. Views have no scene nodes, so
// TileNodeOf answers none, unless UseNodes gives every piece made from then on a node (bubbles
// under the board layer at their cells, with the covers of their models). A bubble taken off
// the grid stays reachable through ErasedAt. Bubbles that die with this layer in their argument,
// and drops, add to `score`.
class FakeGameLayer : public IGameLayer, public CallLog {
 public:
  // Pieces made from now on get scene nodes; needs a running engine.
  void UseNodes(CCNode* boardLayer) { boardLayer_ = boardLayer; }

  // IBoardView
  engine::Handle<CCNode> bubbleLayer() const override { return boardLayer_; }
  IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell) override;
  IBubble* CreateBubble(BallType type, const IntCoord& cell) override;
  ICover* CreateCover(Property p, int32_t branch) override;
  ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) override;
  void AddBubble(IBubble* bubble, const IntCoord& cell) override;
  using IGameLayer::DieBubble;
  void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) override;
  IBubble* EraseBubble(const IntCoord& cell) override;
  using IGameLayer::GetBubble;
  IBubble* GetBubble(const IntCoord& cell) override;
  void PlayDroppingAction(IBubble* bubble, bool collect, float delay) override;
  void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) override;
  void ScrollBubbleLayer() override { Log("ScrollBubbleLayer"); }
  void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) override;
  IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) override;
  // A unit hex layout: x = column (+ 0.5 in odd rows), y = -row x sqrt(3) / 2.
  IntCoord ConverToIntCoord(const engine::Vec2& position) const override;
  engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const override;
  // The board layer stands at the world origin.
  engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const override { return worldPosition; }
  // Curves through the midpoint (no side offset).
  std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float) override;
  std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) override;

  // ILaserView
  void NegativeLaser(const IntCoord& cell, BallType type) override { Log("NegativeLaser", cell, ToInt(type)); }
  void NegativeLaserRing(const IntCoord& cell, BallType type, const ITileNode::Argument&) override {
    Log("NegativeLaserRing", cell, ToInt(type));
  }
  void MoveLaserRing(const IntCoord& from, const IntCoord& to) override { Log("MoveLaserRing", from, to); }
  void MoveLaserRing(const std::vector<IntCoord>&, const std::vector<IntCoord>&) override { Log("MoveLaserRing"); }
  void ActiveLaserRing(const IntCoord& cell) override { Log("ActiveLaserRing", cell); }
  void ActiveLaserRing(const IntCoord& cell, BallType type) override { Log("ActiveLaserRing", cell, ToInt(type)); }
  void RemoveLaserAni(const IntCoord& cell, float) override { Log("RemoveLaserAni", cell); }

  // ILauncherView
  IBattery* battery() override { return &launcher; }
  IAimLine* aimLine() override { return &aim; }
  IUIFormGame* uiFormGame() override { return &hud; }
  void CheckFallingCollectItems(const IntCoord& cell) override { Log("CheckFallingCollectItems", cell); }
  // Calls the callback at once.
  void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) override;
  void SetFireEnergyFull() override { Log("SetFireEnergyFull"); }
  void SetBombEnergyFull() override { Log("SetBombEnergyFull"); }
  void SetTouchEnabled(bool enabled, std::string_view tag) override;

  // ITurnView: the board is kept; the rest, which only the turn flow asks, is recorded.
  void AttachBoard(BoardContext& board) override { context_ = &board; }
  void AddBubbleLayer() override { Log("AddBubbleLayer"); }
  void ActiveLaser() override { Log("ActiveLaser"); }
  void FlyShootBubble(const IAimLine::AimLineData&, const IntCoord&, BallType, std::function<void()>) override { Log("FlyShootBubble"); }
  void PlayFireworkDisplay(int32_t shotsLeft, std::function<void()>) override { Log("PlayFireworkDisplay", shotsLeft); }
  void PlayFailEffect(std::function<void()>) override { Log("PlayFailEffect"); }
  void RunAfter(float seconds, std::function<void()>) override { Log("RunAfter", seconds); }

  bool TouchEnabled() const { return touchLocks.empty(); }
  // The fake bubble registered at a cell, without making one.
  FakeBubble* BubbleAt(const IntCoord& cell) const;
  // The bubble last taken off the grid at a cell; none when none was.
  FakeBubble* ErasedAt(const IntCoord& cell) const;
  // Every bubble made so far, in the order made.
  std::vector<FakeBubble*> Bubbles() const;

  FakeBattery launcher;
  FakeAimLine aim;
  FakeUIFormGame hud;
  int32_t score = 0;
  std::map<std::string, int32_t, std::less<>> touchLocks;
  // Bubble views made from now on (and their covers) report their animations at once.
  bool viewsReportAtOnce = false;

 protected:
  // The attached board; throws std::logic_error before AttachBoard.
  BoardContext& Board() const;

 private:
  LevelModel& Model() const;
  FakeBubble* Own(std::unique_ptr<FakeBubble> bubble);
  void GiveNode(FakeBubble& bubble);

  BoardContext* context_ = nullptr;
  std::vector<std::unique_ptr<FakeBubble>> bubbles_;
  std::vector<std::unique_ptr<FakeCover>> covers_;
  std::map<IntCoord, FakeBubble*> byCell_;
  std::map<IntCoord, FakeBubble*> erased_;
  engine::Handle<CCNode> boardLayer_;
};

}  // namespace qb::testing
