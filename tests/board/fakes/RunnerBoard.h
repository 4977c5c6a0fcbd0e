#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "board/fakes/PlayBoard.h"
#include "engine/core/Engine.h"
#include "scene/CCNode.h"

namespace qb::testing {

// A play board whose views have scene nodes, in a running engine with the action manager, so
// the runners' records, flights and callbacks play frame by frame as in the play scene. Frame()
// is one frame of the play scene's settle step: the action manager's pass, then the removal
// runner, the detection when removals allow falling, the falling list and the scroll.
class RunnerBoard {
 public:
  explicit RunnerBoard(std::initializer_list<std::string_view> rows, int32_t seed = 1);
  explicit RunnerBoard(std::unique_ptr<LevelModel> model);
  ~RunnerBoard();

  // One frame; true when the board was stable in it.
  bool Frame();
  // The frame's settle step alone, after the engine's frame; true when the board was stable.
  bool SettleStep();
  // Frames until the first stable one; the number of frames run, or -1 when `limit` frames
  // were not enough.
  int Settle(int limit = 1200);
  // Frames while `keepGoing` holds, at most `limit`; the number of frames run.
  template <class Predicate>
  int FramesWhile(Predicate keepGoing, int limit = 1200) {
    int frames = 0;
    while (frames < limit && keepGoing()) {
      Frame();
      ++frames;
    }
    return frames;
  }

  FakeGameLayer& layer() { return play->layer; }
  FakeTurnFlow& turn() { return play->turn; }
  BoardContext& context() { return play->context; }
  GamePlayLogic& logic() { return play->logic; }
  TileModel& Tile(const IntCoord& cell) { return play->Tile(cell); }
  TileModel& Tile(int row, int col) { return play->Tile({row, col}); }
  // The fake bubble standing at a cell (made on first lookup); none for an empty cell.
  FakeBubble* Bubble(const IntCoord& cell);

  // What the last frame's calls answered.
  bool canFalling = true;
  bool removalsPending = false;
  bool groupFound = false;
  bool fallsPending = false;
  int32_t flying = 0;

  std::unique_ptr<engine::Engine> engine;
  // The play layer's node at the world origin, and the board layer on it, scrolled down by
  // one unit so that board and world positions differ.
  CCNode* playLayer = nullptr;
  CCNode* boardLayer = nullptr;
  std::unique_ptr<PlayBoard> play;
};

}  // namespace qb::testing
