/*
 * Runs the removal and falling runners over a PlayBoard frame by frame in a real engine. Frame
 * steps the engine and then SettleStep, which keeps each runner's answer in a public field for
 * tests to read.
 */
#include "board/fakes/RunnerBoard.h"

#include "board/fakes/BoardText.h"
#include "board/runners/DestroyItemLogic.h"
#include "board/runners/FallingItemLogic.h"
#include "engine/core/Time.h"
#include "scene/CustomActionManager.h"

namespace qb::testing {

RunnerBoard::RunnerBoard(std::initializer_list<std::string_view> rows, int32_t seed) : RunnerBoard(BoardText::Board(rows, seed)) {}

RunnerBoard::RunnerBoard(std::unique_ptr<LevelModel> model) : engine(std::make_unique<engine::Engine>()) {
  CustomActionManager::GetInstance();
  engine->Step();  // the manager starts in this frame and makes its passes from the next one
  playLayer = CCNode::Create();
  boardLayer = CCNode::Create();
  playLayer->AddChild(boardLayer);
  boardLayer->SetPosition(engine::Vec2{0, -1});
  play = std::make_unique<PlayBoard>(std::move(model));
  play->layer.UseNodes(boardLayer);
}

RunnerBoard::~RunnerBoard() {
  // The board goes while the engine that holds its nodes still exists; the manager singleton is
  // reset last, so the next board starts with its own.
  play.reset();
  engine.reset();
  CustomActionManager::ResetForTests();
}

FakeBubble* RunnerBoard::Bubble(const IntCoord& cell) { return static_cast<FakeBubble*>(layer().GetBubble(cell)); }

bool RunnerBoard::Frame() {
  engine->Step();
  return SettleStep();
}

bool RunnerBoard::SettleStep() {
  float dt = engine::Time::deltaTime();
  canFalling = true;
  removalsPending = DestroyItemLogic::Update(context(), canFalling, dt);
  // When the removal runner clears canFalling, detection is skipped and groupFound is false, but
  // falls already queued still run below.
  groupFound = canFalling && FallingItemLogic::Update(context());
  flying = 0;
  fallsPending = FallingItemLogic::Run(context(), flying, dt);
  if (canFalling) layer().ScrollBubbleLayer();
  return !removalsPending && !groupFound && !fallsPending;
}

int RunnerBoard::Settle(int limit) {
  // A limit of zero or less runs no frame and gives -1.
  for (int frames = 1; frames <= limit; ++frames) {
    if (Frame()) return frames;
  }
  return -1;
}

}  // namespace qb::testing
