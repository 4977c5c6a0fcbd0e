/*
 * Lets a test land a shot on a board built from text rows or a model, then reads back the tiles
 * and the action records that the rules queued. Records searches all the action lists, while Kinds
 * reads the removal list alone. Cells and Delays both walk Records, so their entries for one kind
 * line up by index.
 */
#include "board/fakes/PlayBoard.h"

#include "CellCode.h"
#include "board/fakes/BoardText.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/ShotLanding.h"

namespace qb::testing {

PlayBoard::PlayBoard(std::initializer_list<std::string_view> rows, int32_t seed) : PlayBoard(BoardText::Board(rows, seed)) {}

PlayBoard::PlayBoard(std::span<const std::string_view> rows, int32_t seed) : PlayBoard(BoardText::Board(rows, seed)) {}

std::string PlayBoard::Code(const IntCoord& cell) {
  return Tile(cell).IsUsed() ? levelpack::CellCode::Format(*Tile(cell).property) : ".";
}

std::string PlayBoard::NormalCode(std::string_view code) {
  std::string error;
  auto cell = levelpack::CellCode::Parse(code, error);
  // A code that does not parse and one whose first number is 0 both give ".", and the parse error
  // goes no further.
  return cell && (*cell)[0] != 0 ? levelpack::CellCode::Format(*cell) : ".";
}

std::vector<GameItemActionType> PlayBoard::Kinds() {
  std::vector<GameItemActionType> kinds;
  for (auto& record : Destroys()) kinds.push_back(record->actionType);
  return kinds;
}

std::vector<GameBoardActionDataSet*> PlayBoard::Records(GameItemActionType kind) {
  std::vector<GameBoardActionDataSet*> found;
  for (auto& list : logic.actions.actionArray) {
    for (auto& record : list) {
      if (record->actionType == kind) found.push_back(record.get());
    }
  }
  return found;
}

std::vector<IntCoord> PlayBoard::Cells(GameItemActionType kind) {
  std::vector<IntCoord> cells;
  for (auto* record : Records(kind)) cells.push_back(record->ItemPos1);
  return cells;
}

std::vector<float> PlayBoard::Delays(GameItemActionType kind) {
  std::vector<float> delays;
  for (auto* record : Records(kind)) delays.push_back(record->delay);
  return delays;
}

bool PlayBoard::Land(const IntCoord& cell, BallType shot, const engine::Vec2& point) {
  // Both lists and the bubble state start fresh, so nothing from an earlier landing counts in this
  // one.
  context.deleteBubbleVec.clear();
  context.collisionBubbleVec.clear();
  context.ResetBubbleState();
  TileModel& tile = model->Tile(cell);
  tile.Reset();
  tile.SetTypeId(shot);
  BoardQueries::FindDeleteBubble(context, cell, shot, context.deleteBubbleVec);
  layer.AddBubble(layer.CreateBubble(shot, cell), cell);
  ShotLanding::CollectCollisions(context, cell, shot);
  // Taken before HandOff acts on the context, so the answer describes the landing itself.
  bool matched = ShotLanding::IsMatch(context, shot);
  ShotLanding::HandOff(context, cell, shot, point);
  context.collisionBubbleVec.clear();
  return matched;
}

}  // namespace qb::testing
