/*
 * Sends bubbles with a gold fly to higher free places, along paths found by the model. Fly
 * collects the candidates and tries them repeatedly; the overload for one cell moves the model at
 * once and lets the view follow. The counter holds the flights still in the air, and each landing
 * reports through OnComplete.
 */
#include "board/stable/GoldFlyState.h"

#include <algorithm>
#include <vector>

#include "board/model/LevelModel.h"
#include "board/rules/BoardQueries.h"
#include "board/runners/ViewStepUtil.h"
#include "board/seams/GameSortingLayers.h"
#include "scene/actions/instant/VoPlace.h"
#include "scene/actions/move/VoMoveTo.h"

namespace qb {

namespace {
constexpr float kStepTime = 0.07f;
}  // namespace

void GoldFlyState::Fly() {
  std::vector<IntCoord> cells;
  ForEachCellUpward(board.GetTopRow() + 1, [&](const IntCoord& cell, TileModel& tile) {
    if (!tile.IsUsed() || !tile.HasProperty(Property::eGoldFly)) return;
    // A bubble that arrived this turn waits for the next one.
    if (tile.HasTag(Property::eGoldFly)) {
      tile.EraseTag(Property::eGoldFly);
      return;
    }
    cells.push_back(cell);
  });
  // The lowest row goes first, and within a row the rightmost cell.
  std::sort(cells.begin(), cells.end(), [](const IntCoord& a, const IntCoord& b) {
    return a.row != b.row ? a.row > b.row : a.col > b.col;
  });
  bool flew = true;
  // A departure frees a cell and may open a way for a bubble that was stuck, so the rest are tried
  // again. Each success shortens the list, so the loop ends.
  while (flew && !cells.empty()) {
    flew = false;
    for (auto it = cells.begin(); it != cells.end();) {
      if (Fly(*it)) {
        it = cells.erase(it);
        flew = true;
      } else {
        ++it;
      }
    }
  }
}

bool GoldFlyState::Fly(const IntCoord& location) {
  LevelModel& model = Model();
  std::vector<IntCoord> path;
  model.FindGoldFlyPath(path, location, board.GetVisibleRows());
  // The path must end in a smaller row number: from row 6, a path to row 4 is flown, one ending in
  // row 6 is refused.
  if (path.empty() || path.back().row >= location.row) return false;
  IntCoord destination = path.back();
  IBubble* bubble = board.layer.GetBubble(location);
  model.Tile(destination).Init(model.Tile(location));
  model.Tile(location).Reset();
  // Marks the destination as not yet settled until the landing callback clears it.
  model.Tile(destination).isDropping = true;
  ++counter;
  engine::Handle<CCNode> node;
  if (bubble != nullptr) {
    node = bubble->Node();
    bubble->SetTag(-1);
    if (ICover* wings = bubble->GetCover(Property::eGoldFly)) wings->Active();
    ViewStepUtil::SetSortingLayer(bubble, GameSortingLayers::FlyLayer);
  }
  VoActionList actions;
  // Each cell of the path takes 0.07 s, so a path of five takes 0.35 s.
  for (const IntCoord& cell : path) actions.push_back(std::make_shared<VoMoveTo>(kStepTime, Point(board.layer.ConvertToLocalPosition(cell))));
  actions.push_back(std::make_shared<VoPlace>(Point(board.layer.ConvertToLocalPosition(destination))));
  RunOnNode(bubble, std::move(actions), [this, node, destination] {
    Model().Tile(destination).isDropping = false;
    if (IBubble* landed = BubbleOf(node)) {
      landed->SetLocation(destination);
      ViewStepUtil::SetSortingLayer(landed, GameSortingLayers::BubbleLayer);
      landed->SetTag(BoardQueries::GetTagForLocation(destination));
      if (ICover* wings = landed->GetCover(Property::eGoldFly)) wings->Stand();
    }
    OnComplete();
  });
  return true;
}

}  // namespace qb
