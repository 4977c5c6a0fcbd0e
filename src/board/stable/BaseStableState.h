#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "board/model/IntCoord.h"
#include "board/model/TileModel.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"
#include "scene/actions/ActionTypes.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

class LevelModel;
class StableStateMachine;

// One between-shot board behaviour of the after-shot chain. Entering runs the state's work on
// the cell models and piece views; an instant state hands over at once, an animating state
// counts its running animations in `counter` and hands over when the last one has ended
// (OnComplete), asking the play layer for another removal-and-falling pass. The chain resumes
// at `nextState` on the next settle.
class BaseStableState {
 public:
  explicit BaseStableState(StableStateMachine& machine);
  virtual ~BaseStableState() = default;
  BaseStableState(const BaseStableState&) = delete;
  BaseStableState& operator=(const BaseStableState&) = delete;

  // counter and nextState cleared, the work run, and the hand-over when no animation started.
  virtual void OnEnter();
  virtual void OnExit();
  virtual void Update(float dt);
  // One animation ended: when it was the last, the hand-over and a removal-and-falling pass.
  virtual void OnComplete();
  // The successor to hand over to; none while the state is still working.
  BaseStableState* GetNextState() const { return nextState; }
  void NextState();
  int32_t Counter() const { return counter; }

 protected:
  // The state's work.
  virtual void Run() = 0;

  LevelModel& Model() const;
  // The bottom line (mapRows) as a row of the grid: it can lie one past the last row.
  int32_t BottomRow() const;
  // Rows [rows[0], rows[1]) on the grid, top to bottom, each row's own cells left to right.
  void ForEachCell(const BoardContext::RowPair& rows, const std::function<void(const IntCoord&, TileModel&)>& visit) const;
  // From the bottom line up to row `top` (both included), each row's cells left to right.
  void ForEachCellUpward(int32_t top, const std::function<void(const IntCoord&, TileModel&)>& visit) const;
  // Used, and neither behind a closed flip gate nor hidden under a cloak.
  static bool IsShown(const TileModel& tile);
  // Shown, without a UFO or lamber cover, and not touched by a UFO this turn.
  static bool IsFreeToAct(const TileModel& tile);
  // Every cell free to act from the bottom line up to the top visible row whose ball `turn`
  // maps to another type (eNull: none) takes that type, and its view is told through `tell`.
  using Tell = void (ITileNode::*)(const ITileNode::Argument&);
  void TurnBalls(BallType (*turn)(BallType), Tell tell) const;

  // The bubble view registered for a scene node; none when the node is gone.
  IBubble* BubbleOf(const engine::Handle<CCNode>& node) const;
  // Runs `actions` and then `onEnd` (guarded) on the piece's scene node. A piece without a
  // node has nothing to show: `onEnd` comes in the next frame, so the chain goes on.
  void RunOnNode(ITileNode* piece, VoActionList actions, ActionCallback onEnd) const;
  // Calls (guarded) one frame later.
  void NextFrame(std::function<void()> call) const;
  // The callback, made to do nothing once this state is gone (the play scene torn down while
  // an animation still runs).
  template <class F>
  auto Guard(F callback) const {
    return [life = std::weak_ptr<void>(life_), callback = std::move(callback)](auto&&... args) {
      if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }
  static engine::Vec3 Point(const engine::Vec2& position) { return {position.x, position.y, 0}; }

  StableStateMachine& stableMachine;
  BoardContext& board;
  BaseStableState* nextState = nullptr;
  // Animations of this state still running.
  int32_t counter = 0;

 private:
  std::shared_ptr<void> life_ = std::make_shared<int>(0);
};

}  // namespace qb
