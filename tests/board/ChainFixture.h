#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "board/fakes/PlayBoard.h"
#include "board/model/LevelModel.h"
#include "board/stable/StableStateMachine.h"
#include "engine/core/Engine.h"

namespace qb::testing {

// The after-shot chain over a board written as cell codes, with the recording play layer (whose
// bubble views have scene nodes) and turn flow, and a running engine whose frames step the
// animations.
class ChainTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the board (seed 1), the recording play layer and turn flow, and the chain.
  void Given(std::initializer_list<std::string_view> rows, std::initializer_list<std::string_view> fields = {});
  // The same with `rows` full rows of one cell code.
  void GivenFilled(int rows, std::string_view code);
  void Frame(int frames = 1);
  // Plays the chain as the play layer does: enters it on the first settle and, each time a
  // state asks for a removal-and-falling pass, settles one frame later and enters it again,
  // until the check has ended the turn or `frames` frames have passed. The frames played.
  int PlayTurn(int frames = 600);
  bool TurnEnded() const { return turn->CountCalls("CheckGameState") > 0; }
  // The bubble view at a cell (made on first lookup).
  FakeBubble* BubbleAt(int row, int col) { return static_cast<FakeBubble*>(layer->GetBubble(row, col)); }
  TileModel& Tile(int row, int col) { return board->Tile(row, col); }
  // The chain's state of that class.
  template <class State>
  State& ChainState() const {
    for (BaseStableState* state : machine->States()) {
      if (auto* found = dynamic_cast<State*>(state)) return *found;
    }
    throw std::logic_error("no such state in the chain");
  }

  void MakeChain(std::unique_ptr<LevelModel> model);
  void Drop();

  std::unique_ptr<engine::Engine> engine_;
  // The board layer node the bubble views stand on.
  CCNode* boardLayer = nullptr;
  std::unique_ptr<PlayBoard> play;
  // Parts of `play`.
  LevelModel* board = nullptr;
  FakeGameLayer* layer = nullptr;
  FakeTurnFlow* turn = nullptr;
  BoardContext* context = nullptr;
  std::unique_ptr<StableStateMachine> machine;
};

}  // namespace qb::testing
