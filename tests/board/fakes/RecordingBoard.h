#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "board/fakes/BoardText.h"
#include "board/fakes/FakeTurnFlow.h"
#include "board/model/LevelModel.h"
#include "board/rules/GamePlayLogic.h"
#include "board/turn/BoardContext.h"

namespace qb::testing {

// A board played by a recording play layer (`Layer`, a FakeGameLayer) and a recording turn flow,
// wired as the turn flow wires a level: both attached to the board's context, whose rule engine
// plays the rules.
template <class Layer>
class RecordingBoard {
 public:
  explicit RecordingBoard(std::unique_ptr<LevelModel> board) : model(std::move(board)), context(layer, turn, *model), logic(context.playLogic()) {
    turn.Attach(context);
    layer.AttachBoard(context);
  }
  // Rows of cell codes (BoardText), with a fixed seed so draws repeat.
  explicit RecordingBoard(std::initializer_list<std::string_view> rows, int32_t seed = 1) : RecordingBoard(BoardText::Board(rows, seed)) {}
  RecordingBoard(const RecordingBoard&) = delete;
  RecordingBoard& operator=(const RecordingBoard&) = delete;

  std::unique_ptr<LevelModel> model;
  Layer layer;
  FakeTurnFlow turn;
  BoardContext context;
  GamePlayLogic& logic;
};

}  // namespace qb::testing
