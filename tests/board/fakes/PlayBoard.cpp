#include "board/fakes/PlayBoard.h"

#include <algorithm>

#include "board/PropertyUtil.h"
#include "CellCode.h"
#include "board/fakes/BoardText.h"

namespace qb::testing {

namespace {
bool Contains(const std::vector<IntCoord>& cells, const IntCoord& cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// The kinds a landed ball sets off by touching them, in the play layer's collection order.
bool IsTouchedSpecial(BallType t, BallType shot) {
  using P = PropertyUtil;
  static constexpr BallType kSingles[] = {BallType::ePropLightning, BallType::eMultiColorBox, BallType::eAlveolus, BallType::eFairyBomb,
                                          BallType::eLightning,     BallType::eSheep,         BallType::eTornado,   BallType::eHorizontalBomb,
                                          BallType::eHexagonalBomb, BallType::eRainbow};
  return std::find(std::begin(kSingles), std::end(kSingles), t) != std::end(kSingles) || P::IsInkpotBall(t) || P::IsAddStepBall(t) ||
         P::IsSlimeBall(t) || P::IsBombBall(t) || P::IsGoldCoinBall(t) || P::IsCaskBall(t) || P::IsWoodenCaskBall(t) ||
         P::IsArcheryBall(t) || P::IsCannonBall(t) || P::IsMegacellBall(t) || P::IsDyeCannonBall(t) || P::IsChompyBall(t) ||
         P::IsPitcherBall(t) || P::IsBigGoldCoinBall(t) || (P::IsColorBall(shot) && P::IsSingleColorBall(t, false));
}
}  // namespace

PlayBoard::PlayBoard(std::initializer_list<std::string_view> rows, int32_t seed) : PlayBoard(BoardText::Board(rows, seed)) {}

PlayBoard::PlayBoard(std::span<const std::string_view> rows, int32_t seed) : PlayBoard(BoardText::Board(rows, seed)) {}

PlayBoard::PlayBoard(std::unique_ptr<LevelModel> board) : model(std::move(board)), layer(*model), logic(layer, *model) {
  layer.logic = &logic;
}

std::string PlayBoard::Code(const IntCoord& cell) {
  return Tile(cell).IsUsed() ? levelpack::CellCode::Format(*Tile(cell).property) : ".";
}

std::string PlayBoard::NormalCode(std::string_view code) {
  std::string error;
  auto cell = levelpack::CellCode::Parse(code, error);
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

bool PlayBoard::Land(const IntCoord& cell, BallType shot, const engine::Vec2& point) {
  layer.deleteBubbleVec.clear();
  layer.collisionBubbleVec.clear();
  layer.ResetBubbleState();
  TileModel& tile = model->Tile(cell);
  tile.Reset();
  tile.SetTypeId(shot);
  layer.FindDeleteBubble(cell, shot, layer.deleteBubbleVec);
  layer.AddBubble(layer.CreateBubble(shot, cell), cell);
  CollectCollisions(cell, shot);
  bool matched = PropertyUtil::IsColorBall(shot) && layer.deleteBubbleVec.size() >= 3;
  std::vector<IntCoord> covers = CoversAround(cell, matched);
  GamePlayLogic::DeleteArgumentExt argument(true, 0, false);
  argument.Set(shot).Set(point);
  if (!layer.deleteBubbleVec.empty()) logic.DeleteBubbles(layer.deleteBubbleVec, BallDeleteType::eByMatching, argument);
  if (!layer.collisionBubbleVec.empty()) {
    GamePlayLogic::DeleteArgumentExt touched = argument;
    touched.delay = 0.1f;
    logic.DeleteBubbles(layer.collisionBubbleVec, BallDeleteType::eByCollision, touched);
  }
  if (!covers.empty()) logic.DeleteCovers(covers, matched, true, 0);
  layer.collisionBubbleVec.clear();
  return matched;
}

void PlayBoard::CollectCollisions(const IntCoord& cell, BallType shot) {
  std::vector<IntCoord> clouds;
  bool bomb = shot == BallType::ePropFreeBomb || shot == BallType::ePropBomb;
  int32_t top = layer.GetTopRow();
  model->Circles(cell, 1, [&](const IntCoord& n) {
    const TileModel& tile = model->Tile(n);
    if (!tile.IsUsed()) return;
    if (tile.IsBall(BallType::eCloud)) clouds.push_back(n);
    bool special = n.row >= top && !tile.HasProperty(Property::eLamber) && IsTouchedSpecial(tile.TypeId(), shot);
    bool cover = bomb ? tile.HasProperty(Property::eLamber) : tile.HasAnyProperty({Property::eBlock, Property::eUFO});
    if ((special || cover) && !Contains(layer.collisionBubbleVec, n)) layer.collisionBubbleVec.push_back(n);
  }, false);
  if (!clouds.empty()) logic.DeleteBubbles(clouds, BallDeleteType::eByMatching);
  std::erase_if(layer.collisionBubbleVec, [this](const IntCoord& n) {
    return model->Tile(n).IsCloakHide() || model->Tile(n).HasProperty(Property::eIronChains);
  });
}

std::vector<IntCoord> PlayBoard::CoversAround(const IntCoord& cell, bool matched) const {
  std::vector<IntCoord> covers;
  auto outside = [this](const IntCoord& n) { return !Contains(layer.deleteBubbleVec, n) && !Contains(layer.collisionBubbleVec, n); };
  model->Circles(cell, 1, [&](const IntCoord& n) {
    if (outside(n) && model->Tile(n).HasAnyProperty({Property::eWool, Property::eMask})) covers.push_back(n);
  }, false);
  if (!matched) return covers;
  for (const IntCoord& m : layer.deleteBubbleVec) {
    model->Circles(m, 1, [&](const IntCoord& n) {
      if (outside(n) && model->Tile(n).HasProperty(Property::eLamber)) covers.push_back(n);
    }, false);
  }
  return covers;
}

}  // namespace qb::testing
