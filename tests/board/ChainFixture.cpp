/*
 * Builds a board and its after-shot chain for each test and drives them with engine frames. The
 * engine starts first and outlives the board, because the bubble views stand on its scene nodes.
 */
#include "board/ChainFixture.h"

#include "board/fakes/BoardText.h"
#include "scene/CCNode.h"
#include "scene/CustomActionManager.h"

namespace qb::testing {

void ChainTest::SetUp() {
  engine_ = std::make_unique<engine::Engine>();
  CustomActionManager::GetInstance();
  engine_->Step();  // the manager's passes run from the next frame
  boardLayer = CCNode::Create();
}

void ChainTest::TearDown() {
  Drop();
  engine_.reset();
  CustomActionManager::ResetForTests();
}

void ChainTest::Given(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields) {
  Drop();
  MakeChain(BoardText::Board(rows, 1, fields));
}

void ChainTest::GivenFilled(int rows, std::string_view code) {
  Drop();
  MakeChain(BoardText::Filled(rows, code));
}

void ChainTest::Drop() {
  // The machine was built on the context inside play, so it goes first; the raw pointers into play
  // stay stale until MakeChain sets them again.
  machine.reset();
  play.reset();
}

void ChainTest::MakeChain(std::unique_ptr<LevelModel> model) {
  play = std::make_unique<PlayBoard>(std::move(model));
  board = play->model.get();
  layer = &play->layer;
  turn = &play->turn;
  context = &play->context;
  layer->UseNodes(boardLayer);
  machine = std::make_unique<StableStateMachine>(*context);
}

void ChainTest::Frame(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

int ChainTest::PlayTurn(int frames) {
  context->needCheckFalling = false;
  machine->OnEnter();
  int played = 0;
  while (!TurnEnded() && played < frames) {
    Frame();
    ++played;
    if (context->needCheckFalling) {
      // Cleared before entering again, so a request made during that entry is kept for the next
      // frame.
      context->needCheckFalling = false;
      machine->OnEnter();
    }
  }
  // Equals the limit when the turn never ended, and 0 when the first entry ended it.
  return played;
}

}  // namespace qb::testing
