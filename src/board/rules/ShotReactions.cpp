/*
 * Tests a shot against laser balls and transparent balls, and changes the tile model along with
 * the piece views when one reacts. Lasers gathers candidates for UpdateLaserInterval, which
 * measures them against one shot point and stops at the first catch. UpdateTransparentInterval
 * tests a whole flight step through IsSegmentIntersect and can remove several balls in one call.
 */
#include "board/rules/ShotReactions.h"

#include "board/aim/BoardGeometry.h"
#include "board/model/LevelModel.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/GamePlayLogic.h"
#include "board/runners/FallingItemLogic.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
constexpr float kFullOpacity = 255;
}  // namespace

bool ShotReactions::IsSegmentIntersect(const engine::Vec2& centre, const engine::Vec2& a, const engine::Vec2& b, float radius) {
  engine::Vec2 ab = b - a;
  float length2 = ab.x * ab.x + ab.y * ab.y;
  // A zero-length step uses its start point instead of dividing by zero. With a (0,0), b (4,0) and
  // centre (5,1), t is 1.25 and clamps to 1; the squared distance to b is 2, so a radius of 1
  // misses.
  float t = length2 > 0 ? ((centre.x - a.x) * ab.x + (centre.y - a.y) * ab.y) / length2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  engine::Vec2 off = centre - (a + ab * t);
  return off.x * off.x + off.y * off.y <= radius * radius;
}

std::vector<IntCoord> ShotReactions::Lasers(const LevelModel& model) {
  std::vector<IntCoord> lasers;
  model.FindBubbleIntCoord(Property::eLaser, lasers);
  std::erase_if(lasers, [&model](const IntCoord& cell) { return model.Tile(cell).IsFlipClose(); });
  return lasers;
}

bool ShotReactions::UpdateLaserInterval(BoardContext& board, const std::vector<IntCoord>& lasers, const engine::Vec2& shot, BallType type) {
  LevelModel& model = board.levelModel();
  for (const IntCoord& cell : lasers) {
    TileModel& tile = model.Tile(cell);
    if (tile.TypeId() != type) continue;
    float reach = BoardGeometry::B_WIDTH * static_cast<float>(tile.PropertyValue(Property::eLaser));
    if (engine::Vec2::Distance(board.layer.ConvertToLocalPosition(cell), shot) > reach + BoardGeometry::CELL_RADIUS) continue;
    // The colour match must be tested before this recolouring. Since tile is a reference, the
    // TypeId read next is the new colour, which both views receive.
    model.RandBall(cell);
    BallType colour = tile.TypeId();
    if (IBubble* ball = board.layer.GetBubble(cell)) ball->Dye(colour);
    if (auto laser = board.laserMap.find(cell); laser != board.laserMap.end()) laser->second->Hit(ITileNode::Argument().Set(colour));
    board.turn.OnCollisionByLaser();
    return true;
  }
  return false;
}

void ShotReactions::UpdateTransparentInterval(BoardContext& board, const std::set<IntCoord>& lenses, const engine::Vec2& from,
                                              const engine::Vec2& to) {
  LevelModel& model = board.levelModel();
  for (const IntCoord& cell : lenses) {
    if (!model.IsValidCoord(cell)) continue;
    TileModel& tile = model.Tile(cell);
    // The set is not updated here, so a ball removed by an earlier step may still be listed and is
    // skipped.
    if (!tile.IsUsed() || !tile.IsBall(BallType::eTransparent)) continue;
    if (!IsSegmentIntersect(board.layer.ConvertToLocalPosition(cell), from, to, BoardGeometry::B_WIDTH)) continue;
    if (tile.HasProperty(Property::eUFO)) {
      // The lens the aim made of it is whole again as it flies.
      if (IBubble* ball = board.layer.GetBubble(cell)) ball->SetOpacity(kFullOpacity);
      FallingItemLogic::LaunchUFO(board, cell);
      continue;
    }
    // The attachment is handled while the tile still holds its data; Reset comes last.
    board.playLogic().DeleteAttachmentAt(tile, cell, 0);
    if (IBubble* ball = board.layer.EraseBubble(cell)) ball->Die(ITileNode::Argument().Set(&board.layer));
    tile.Reset();
  }
}

}  // namespace qb
