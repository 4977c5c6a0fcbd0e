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
  board = BoardText::Board(rows, 1, fields);
  MakeChain();
}

void ChainTest::GivenFilled(int rows, std::string_view code) {
  Drop();
  board = BoardText::Filled(rows, code);
  MakeChain();
}

void ChainTest::Drop() {
  machine.reset();
  layer.reset();
  board.reset();
}

void ChainTest::MakeChain() {
  layer = std::make_unique<FakeGameLayer>(*board);
  layer->UseNodes(boardLayer);
  machine = std::make_unique<StableStateMachine>(*layer);
}

void ChainTest::Frame(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

int ChainTest::PlayTurn(int frames) {
  layer->needCheckFalling = false;
  machine->OnEnter();
  int played = 0;
  while (!TurnEnded() && played < frames) {
    Frame();
    ++played;
    if (layer->needCheckFalling) {
      layer->needCheckFalling = false;
      machine->OnEnter();
    }
  }
  return played;
}

}  // namespace qb::testing
