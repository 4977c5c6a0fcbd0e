#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/model/BallDeleteType.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/Property.h"
#include "board/model/TileModel.h"
#include "board/rules/GameActionStatus.h"
#include "board/rules/GameItemActionType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/RecycledBlocks.h"

namespace qb {

class CCNode;

// One queued view action of the board: the rules change the cell models at once and describe
// each visible consequence as a record, which the removal and falling runners play frame by
// frame. Records are shared: a runner's snapshot and an animation callback may outlive the
// record's place in its list. Nodes are weak handles: the scene owns them, and a node that is
// gone tests as none.
class GameBoardActionDataSet {
 public:
  using Ptr = std::shared_ptr<GameBoardActionDataSet>;
  using NodeHandle = engine::Handle<CCNode>;
  // A record's per-kind view step, run by the cycles below.
  using ViewStep = std::function<void(GameBoardActionDataSet&)>;

  class Attachment {
   public:
    // Runs every callback in list order, then empties the list. A callback that throws lets the
    // exception pass and leaves the list as it was.
    void Run();

    std::vector<IntCoord> locations;
    std::vector<engine::Vec2> positions;
    std::vector<std::function<void()>> callbacks;
    std::vector<int32_t> options;
    std::vector<TileModel> tiles;
    std::vector<NodeHandle> nodes;
  };

  static constexpr int32_t GameBoardAction_Action_FPS = 60;
  static constexpr int32_t GameBoardAction_FPS_Time_Scale = 1;
  static constexpr int32_t GameBoardMinAction_time = 0;
  // A record made with this duration waits for its own view step (an animation callback) to
  // finish it.
  static constexpr int32_t GameBoardMaxAction_time = 100000;
  // The same as a record's duration.
  static constexpr float kAwaitOwnEnd = static_cast<float>(GameBoardMaxAction_time);
  // How long such a record may run before it is ended anyway, so that a callback that never
  // comes cannot hold the board for the whole maximum duration (seconds, far above any
  // animation of the game).
  static constexpr float GameBoardFallbackAction_time = 10.0f;

  // Provided, not implicit: making a record through allocate_shared value-initialises it, which
  // for an implicit constructor first clears the whole block; the member initialisers alone set
  // every field.
  GameBoardActionDataSet();

  // ItemPos1 and ItemPos2 from the first two cells (NPOS where missing); status kStart.
  static Ptr Create(GameItemActionType actionType, float duration, const std::vector<IntCoord>& list);
  // One cell, without a list to hold it (a big fall queues a record per ball).
  static Ptr Create(GameItemActionType actionType, float duration, const IntCoord& cell);
  static Ptr Create(GameItemActionType actionType);
  static Ptr Create(GameItemActionType actionType, float duration);
  static Ptr Create(GameItemActionType actionType, const std::vector<IntCoord>& list);
  // Cells as (row, column) pairs: 2 numbers give one cell, 4 numbers two; any other length none.
  static Ptr Create(GameItemActionType actionType, float duration, const std::vector<int32_t>& list);

  // One frame of the removal runner's cycle: the delay counts down first (no view step while it
  // is 0 or more); then the view step runs and the status moves on: kStart becomes kRunning,
  // kFinish asks for the record to be erased, any other status finishes once actionDuring has
  // run below 0. Returns true when the record is to be erased.
  bool RunDestroyCycle(float dt, const ViewStep& viewStep);
  // One frame of the falling runner's cycle: no delay countdown; kStart becomes kRunning1 and
  // kFinish asks for erasure, both without a view step; other statuses step, then count down.
  bool RunFallingCycle(float dt, const ViewStep& viewStep);

  // The record waits for its view step to finish it (made with the maximum duration).
  bool AwaitsItsOwnEnd() const { return awaitsOwnEnd_; }
  // Seconds spent in running statuses so far.
  float RunningTime() const { return runningTime_; }

  GameItemActionType actionType = GameItemActionType::kNone;
  GameActionStatus actionStatus = GameActionStatus::kNone;
  float actionDuring = 0;
  float delay = 0;
  BallDeleteType deleteByType = BallDeleteType::eNone;
  // The attachment, made at its first use: most records (a big fall's, one per ball) never need
  // one, and its lists would make every record nearly twice the size. Read through a const
  // record, a missing one is an empty attachment.
  Attachment& attachment();
  const Attachment& attachment() const;
  IntCoord ItemPos1 = IntCoord::NPOS;
  IntCoord ItemPos2 = IntCoord::NPOS;
  int32_t addInt = 0;
  float addInt2 = 0;
  int32_t color = 0;
  int32_t tinct = 0;
  int32_t combo = 0;
  bool relocatable = false;
  bool isDie = false;
  std::vector<IntCoord> locations;
  std::vector<TileModel> tiles;
  // Mostly the one node of the ball a record is about: its storage is reused, as the records'
  // own blocks are.
  std::vector<NodeHandle, RecycledBlocks<NodeHandle>> nodes;
  BallType ballType = BallType::eNull;
  Property coverType = Property::eBall;

 private:
  // The status step shared by both cycles for a record past kStart.
  void CountDownRunning(float dt);

  std::unique_ptr<Attachment> attachment_;
  bool awaitsOwnEnd_ = false;
  float runningTime_ = 0;
};

}  // namespace qb
