#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/runners/DropData.h"
#include "board/seams/IBubble.h"
#include "board/seams/ICover.h"
#include "board/seams/ITileNode.h"
#include "board/turn/GameStateEnum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace qb {

class CCNode;
class GamePlayLogic;
class IAimLine;
class IBattery;
class IUIFormGame;
class LevelModel;
class PelBezierTo;
class ProduceBubbleAI;
class VoSequence;

// The seams through which the rules, the turn machine, the chooser and the runners call the
// play scene, which lies above the board and implements them:
//   IGameLayer   by the play layer GameLayer
//   ITileNode    by the piece view base TileNode (ITileNode::Argument is its argument bag)
//   IBubble      by the bubble base Bubble     ICover by the cover base Cover
//   IBattery     by Battery    IAimLine by AimLine    IUIFormGame by the HUD UIFormGame
// The play scene's classes keep their own names and derive from these (`virtual ITileNode`, as
// IBubble and ICover do, so that a bubble is one piece view). Scene nodes cross the seam as weak
// handles (`engine::Handle<CCNode>`); pieces answered here are owned by the scene and valid for
// the current call (none when a cell has no piece). Tests use the fakes in tests/board/fakes.
//
// The fields the rules and runners read are the public data below; the objects the play layer
// owns are reached through accessors named after its fields.
class IGameLayer {
 public:
  // Flights of add-step particles under way and the summed change of the shot count.
  struct AddStepBubbleFly {
    int32_t count = 0;
    int32_t step = 0;
  };
  // The colours in view and the number of colour balls counted.
  struct BubbleTypesInView {
    std::vector<BallType> types;
    int32_t count = 0;
  };
  using RowPair = std::array<int32_t, 2>;
  // Facts of the shot in progress; reset at the start of every shot.
  struct ShootingDataInLoop {
    int32_t dropCount = 0;
    bool isSpecialBall = false;
    // The shot removed or broke something.
    bool hasDeleteBubble = false;
    bool isHitToSpecialBall = false;
    void Reset() { *this = ShootingDataInLoop(); }
  };

  virtual ~IGameLayer() = default;

  // Objects the play layer owns.
  virtual LevelModel& levelModel() = 0;
  virtual GamePlayLogic& playLogic() = 0;
  virtual ProduceBubbleAI* produceBubbleAI() = 0;
  virtual IBattery* battery() = 0;
  virtual IAimLine* aimLine() = 0;
  virtual IUIFormGame* uiFormGame() = 0;
  // The board layer node.
  virtual engine::Handle<CCNode> bubbleLayer() const = 0;

  // The play scene's piece factories (Bubble::Create, Cover::Create): a bubble from a property
  // vector (its covers from the nonzero entries 1 to 33), from a ball type, and a cover.
  virtual IBubble* CreateBubble(const PropertyVector& properties, const IntCoord& cell = IntCoord::NPOS) = 0;
  virtual IBubble* CreateBubble(BallType type, const IntCoord& cell = IntCoord::NPOS) = 0;
  virtual ICover* CreateCover(Property p, int32_t branch) = 0;
  // The piece view behind a scene node held by a record; none when the node is gone.
  virtual ITileNode* TileNodeOf(const engine::Handle<CCNode>& node) = 0;

  virtual void AddBubble(IBubble* bubble, const IntCoord& cell) = 0;
  virtual void AddDestroyBall(BallType type) = 0;
  virtual void AddDropCountInLoop() = 0;
  virtual void AddRemainingbubble(int32_t count, bool gameOver) = 0;
  // The landing cell for an aim path; a cell with row or column -1 when there is none.
  virtual IntCoord AdjustPlaceCoord(const IntCoord& hit, const engine::Vec2& turningPoint, const engine::Vec2& endPoint) = 0;
  virtual void AutoAttackReplay() = 0;
  virtual void CheckFallingCollectItems(const IntCoord& cell) = 0;
  virtual void CheckGameState() = 0;
  virtual void CollectFireEnergy(const IntCoord& cell, std::function<void()> callback) = 0;
  // The cell under a board-layer position; it may lie off the grid.
  virtual IntCoord ConverToIntCoord(const engine::Vec2& position) const = 0;
  virtual engine::Vec2 ConvertToLocalPosition(const IntCoord& cell) const = 0;
  // A world position in board-layer coordinates.
  virtual engine::Vec2 ConvertToLocalPosition(const engine::Vec2& worldPosition) const = 0;
  virtual std::shared_ptr<PelBezierTo> CreateBezierTo(float duration, const engine::Vec2& from, const engine::Vec2& to, float offset) = 0;
  virtual std::shared_ptr<VoSequence> CreateSpiralTo(float duration, const engine::Vec2& from, const engine::Vec2& to) = 0;
  // Without an argument the bubble dies with an argument carrying this layer.
  void DieBubble(const IntCoord& cell) { DieBubble(cell, ITileNode::Argument().Set(this)); }
  virtual void DieBubble(const IntCoord& cell, const ITileNode::Argument& argument) = 0;
  // Detaches the cell's bubble from cell lookups and returns it; it stays on the board layer.
  virtual IBubble* EraseBubble(const IntCoord& cell) = 0;
  virtual void FallingMatchUpdate(float dt) = 0;
  virtual BubbleTypesInView FindBubbleTypeVecInView() = 0;
  virtual std::vector<BallType> FindBubbleTypeVecInViewLine() = 0;
  virtual void FindDeleteBubble(const IntCoord& cell, BallType type, std::vector<IntCoord>& coords) = 0;
  virtual void FindDeleteBubbleByPropRainbow(std::vector<IntCoord>& coords, const IntCoord& landing, const engine::Vec2& landingPoint) = 0;
  virtual void FindSameColorBubble(std::vector<IntCoord>& coords, BallType color) = 0;
  virtual IBubble* GetBubble(const IntCoord& cell) = 0;
  IBubble* GetBubble(int32_t row, int32_t col) { return GetBubble(IntCoord(row, col)); }
  virtual int32_t GetBubbleCountInLayer() const = 0;
  // The visible rows with the first lowered by GamePlayConfig::SPACE_LINE_EXT when it is at
  // least that large; [first, second).
  RowPair GetDestroyRows() const;
  // column + row x 11.
  int32_t GetLocalZOrderForLocation(const IntCoord& cell) const;
  virtual int32_t GetTagForLocation(const IntCoord& cell) const = 0;
  // The first visible row: mapRows - FREE_SPACE_LINE - 2 when FREE_SPACE_LINE + 1 < mapRows.
  int32_t GetTopRow() const;
  // [top row, top row + FREE_SPACE_LINE + 2), the second value exclusive.
  RowPair GetVisibleRows() const;
  virtual void NegativeLaser(const IntCoord& cell, BallType type) = 0;
  virtual void NegativeLaserRing(const IntCoord& cell, BallType type, const ITileNode::Argument& argument) = 0;
  virtual void MoveLaserRing(const IntCoord& from, const IntCoord& to) = 0;
  virtual void MoveLaserRing(const std::vector<IntCoord>& from, const std::vector<IntCoord>& to) = 0;
  virtual void ActiveLaserRing(const IntCoord& cell) = 0;
  virtual void ActiveLaserRing(const IntCoord& cell, BallType type) = 0;
  virtual void OnTouchBegan(float angle) = 0;
  virtual void OnTouchEnded(float angle) = 0;
  virtual void PlayDroppingAction(IBubble* bubble, bool collect, float delay) = 0;
  virtual void RemoveLaserAni(const IntCoord& cell, float fadeTime) = 0;
  virtual void ReplaceBubble(IBubble* oldBubble, IBubble* newBubble) = 0;
  // Clears the visited marks of the board from the bottom line up to row 0 (the grid's last
  // row at most: the bottom line can lie one past it).
  void ResetBubbleState();
  virtual void ScrollBubbleLayer() = 0;
  virtual void SetBubbleLocation(IBubble* bubble, const IntCoord& cell) = 0;
  virtual void SetFireEnergyFull() = 0;
  virtual void SetBombEnergyFull() = 0;
  virtual void SetNeedCheckFalling() = 0;
  // Each tag holds locks; input is on again only when no tag holds any.
  virtual void SetTouchEnabled(bool enabled, std::string_view tag) = 0;
  virtual void ShootBubble(std::function<void()> landed) = 0;

  int32_t combo = 0;
  int32_t remainingbubble = 0;
  GameStateEnum gameState = GameStateEnum::eWaiting;
  // The landing's match group and the special cells it touched.
  std::vector<IntCoord> deleteBubbleVec;
  std::vector<IntCoord> collisionBubbleVec;
  // The chooser's switches.
  bool useAroundRandom = false;
  bool useMustNeed = false;
  bool useCannotNeed = false;
  bool useWeight = false;
  int32_t weightValue = 2;
  // Rows of free space kept in view (10 or 11, set per level).
  int32_t FREE_SPACE_LINE = 11;
  // The bottom line: one past the lowest row holding bubbles.
  int32_t mapRows = 0;
  bool needCheckFalling = false;
  AddStepBubbleFly addStepBubbleFly;
  DropData dropData;
  ShootingDataInLoop shootingDataInLoop;
  // The laser cover of every laser cell, registered when the layer switches its lasers on; the
  // layer forgets an entry when it removes the cover.
  std::map<IntCoord, ICover*> laserMap;
};

}  // namespace qb
