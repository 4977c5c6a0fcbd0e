#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/fakes/FakeGameLayer.h"
#include "board/fakes/RecordingBoard.h"

namespace qb::testing {

// A board with the recording play layer and turn flow, and the rule engine's records at hand.
class PlayBoard : public RecordingBoard<FakeGameLayer> {
 public:
  // Rows of cell codes (BoardText), with a fixed seed so draws repeat.
  explicit PlayBoard(std::initializer_list<std::string_view> rows, int32_t seed = 1);
  explicit PlayBoard(std::span<const std::string_view> rows, int32_t seed = 1);
  explicit PlayBoard(std::unique_ptr<LevelModel> board) : RecordingBoard(std::move(board)) {}

  // Lands a shot of `shot` at `cell` and hands it to the rules as the play layer does
  // (ShotLanding): the cell takes the shot's kind, the match group and the touched special cells
  // are found, touched clouds go at once, then the group (eByMatching), the touched cells
  // (eByCollision, 0.1 s later) and the wool, mask and lamber covers around the landing take
  // their deletes. What the landing does to the landed ball itself (a black hole's swallow, its
  // death beside certain specials, a vortex's pull) is left out, so the rules see every landing.
  // Returns whether the shot made a colour match.
  bool Land(const IntCoord& cell, BallType shot, const engine::Vec2& point = {});

  std::vector<GameBoardActionDataSet::Ptr>& Destroys() { return logic.actions.DestroyActions(); }
  std::vector<GameBoardActionDataSet::Ptr>& Fallings() { return logic.actions.FallingActions(); }
  // The kinds of the queued removal records, in list order.
  std::vector<GameItemActionType> Kinds();
  // The queued records of a kind, in list order.
  std::vector<GameBoardActionDataSet*> Records(GameItemActionType kind);
  // The cells (ItemPos1) and the delays of the queued records of a kind, in list order.
  std::vector<IntCoord> Cells(GameItemActionType kind);
  std::vector<float> Delays(GameItemActionType kind);
  TileModel& Tile(const IntCoord& cell) { return model->Tile(cell); }
  // The cell's code as the level sources write it ("." for an empty cell).
  std::string Code(const IntCoord& cell);
  // A cell code written the way Code writes it (numbers become member names).
  static std::string NormalCode(std::string_view code);
};

}  // namespace qb::testing
