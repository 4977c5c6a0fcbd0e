/*
 * Settles a shot ball in its cell and works out what it sets off. Land writes the ball into the
 * grid and searches for its match, then a laser or a black hole may take it; otherwise
 * CollectCollisions gathers the touched specials and HandOff passes everything to GamePlayLogic.
 * The steps share the board's deleteBubbleVec and collisionBubbleVec, so their order matters: each
 * list must be filled before the steps that read it. Last, Land decides whether the ball, a vortex
 * or the piece that was there before keeps the cell.
 */
#include "board/rules/ShotLanding.h"

#include <algorithm>
#include <iterator>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "board/rules/ShotReactions.h"
#include "board/seams/IBubble.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
using P = PropertyUtil;

bool Contains(const std::vector<IntCoord>& cells, const IntCoord& cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// The kinds a landed ball sets off by touching them, in the play layer's collection order.
bool IsTouchedSpecial(BallType t, BallType shot) {
  static constexpr BallType kSingles[] = {BallType::ePropLightning, BallType::eMultiColorBox, BallType::eAlveolus, BallType::eFairyBomb,
                                          BallType::eLightning,     BallType::eSheep,         BallType::eTornado,   BallType::eHorizontalBomb,
                                          BallType::eHexagonalBomb, BallType::eRainbow};
  return std::find(std::begin(kSingles), std::end(kSingles), t) != std::end(kSingles) || P::IsInkpotBall(t) || P::IsAddStepBall(t) ||
         P::IsSlimeBall(t) || P::IsBombBall(t) || P::IsGoldCoinBall(t) || P::IsCaskBall(t) || P::IsWoodenCaskBall(t) ||
         P::IsArcheryBall(t) || P::IsCannonBall(t) || P::IsMegacellBall(t) || P::IsDyeCannonBall(t) || P::IsChompyBall(t) ||
         P::IsPitcherBall(t) || P::IsBigGoldCoinBall(t) || (P::IsColorBall(shot) && P::IsSingleColorBall(t, false));
}

// The touched kinds next to which a colour ball that made no match dies at once.
bool KillsTheShot(BallType t) {
  static constexpr BallType kSingles[] = {BallType::eRainbow, BallType::eLightning, BallType::eFairyBomb, BallType::eHorizontalBomb,
                                          BallType::eHexagonalBomb, BallType::eTornado};
  return std::find(std::begin(kSingles), std::end(kSingles), t) != std::end(kSingles) || P::IsInkpotBall(t) || P::IsArcheryBall(t) ||
         P::IsGoldCoinBall(t) || P::IsBigGoldCoinBall(t) || P::IsCannonBall(t) || P::IsDyeCannonBall(t) || P::IsCaskBall(t) ||
         P::IsWoodenCaskBall(t) || P::IsChompyBall(t) || P::IsBombBall(t) || P::IsPitcherBall(t);
}

// The first open black hole next to a landing that made no match and touched nothing (or any,
// when black holes take priority); NPOS when none swallows the shot.
IntCoord SwallowingBlackHole(BoardContext& board, const IntCoord& cell, BallType shot) {
  if (shot == BallType::ePropBlackHole) return IntCoord::NPOS;
  if (!GamePlayConfig::ballBlackHolePriority && (!board.deleteBubbleVec.empty() || !board.collisionBubbleVec.empty())) {
    return IntCoord::NPOS;
  }
  const LevelModel& model = board.levelModel();
  IntCoord found = IntCoord::NPOS;
  int32_t top = board.GetTopRow();
  model.Circles(cell, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    // The visit goes on after a hit, so the validity test on `found` is what keeps the first hole.
    if (!found.IsValid() && n.row >= top && tile.IsUsed() && !tile.IsFlipClose() && !tile.HasProperty(Property::eCloak, 2) &&
        !tile.HasProperty(Property::eLamber) && tile.IsBall(BallType::eBlackHole)) {
      found = n;
    }
  }, false);
  return found;
}

// A laser of the shot's colour caught it: it lands nowhere and drops off the board.
void DropCaughtShot(BoardContext& board, TileModel& tile, IBubble* landed) {
  tile.Reset();
  // The match was already searched, so both lists are emptied to keep it from being deleted.
  board.deleteBubbleVec.clear();
  board.collisionBubbleVec.clear();
  if (landed == nullptr) return;
  // The tag ties a view to its cell, as the restore in Land shows; -1 unties the falling ball.
  landed->SetTag(-1);
  board.layer.PlayDroppingAction(landed, false, 0);
}

// A colour ball that made no match but touched a special that kills it dies as a bomb would.
void DieAtOnceNextToSpecials(BoardContext& board, const IntCoord& cell, BallType shot, IBubble* landed) {
  if (!GamePlayConfig::shootballDieImmediately || !P::IsColorBall(shot) || !board.deleteBubbleVec.empty()) return;
  LevelModel& model = board.levelModel();
  bool kills = std::any_of(board.collisionBubbleVec.begin(), board.collisionBubbleVec.end(),
                           [&](const IntCoord& c) { return KillsTheShot(model.Tile(c).TypeId()); });
  if (!kills) return;
  // With the tile empty, Land skips the vortex and can put back the piece that was there before.
  model.Tile(cell).Reset();
  if (landed == nullptr) return;
  landed->SetTag(-1);
  landed->Die(ITileNode::Argument().Set(BallDeleteType::eByBomb).Set(&board.layer));
}

// A ball that stayed next to a vortex is drawn into a random one; the cell empties.
void DrawIntoVortex(BoardContext& board, const IntCoord& cell, IBubble* landed) {
  LevelModel& model = board.levelModel();
  std::vector<IntCoord> vortexes;
  model.Circles(cell, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    if (tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide() && !tile.HasProperty(Property::eLamber) &&
        tile.IsBall(BallType::eVortex)) {
      vortexes.push_back(n);
    }
  }, false);
  if (vortexes.empty()) return;
  // Shuffling with the level's own generator and taking the front picks one vortex at random.
  model.rand.Shuffle(vortexes);
  if (IBubble* vortex = board.layer.GetBubble(vortexes.front())) vortex->Active();
  model.Tile(cell).Reset();
  if (landed == nullptr) return;
  // The pull into the vortex is the play scene's art: the ball leaves the board at once.
  landed->SetTag(-1);
  landed->RemoveFromParent();
}
}  // namespace

// Returns true only for a colour match. An invalid cell, a laser catch and a black hole give
// false.
bool ShotLanding::Land(BoardContext& board, const IntCoord& cell, BallType shot, const engine::Vec2& releasePoint) {
  board.deleteBubbleVec.clear();
  board.collisionBubbleVec.clear();
  LevelModel& model = board.levelModel();
  if (!model.IsValidCoord(cell)) return false;
  TileModel& tile = model.Tile(cell);
  // The snap also lands on cells that hold a see-through or hidden piece: it steps aside.
  TileModel before = tile.Clone();
  IBubble* under = board.layer.GetBubble(cell);
  if (under != nullptr) {
    // The old view is only hidden and untied from the cell for now, because the piece may come
    // back once the shot is gone.
    under->SetTag(-1);
    under->SetVisible(false);
  }
  // Reset first, so the shot takes over none of the old piece's properties. The tile must hold the
  // shot before the match search starts from it.
  tile.Reset();
  tile.SetTypeId(shot);
  BoardQueries::FindDeleteBubble(board, cell, shot, board.deleteBubbleVec);
  IBubble* landed = board.layer.CreateBubble(shot, cell);
  board.layer.AddBubble(landed, cell);

  bool matched = false;
  if (ShotReactions::UpdateLaserInterval(board, ShotReactions::Lasers(model), board.layer.ConvertToLocalPosition(cell), shot)) {
    DropCaughtShot(board, tile, landed);
  } else if (IntCoord hole = SwallowingBlackHole(board, cell, shot); hole.IsValid()) {
    tile.Reset();
    if (IBubble* blackHole = board.layer.GetBubble(hole)) blackHole->Active(ITileNode::Argument().Set(shot));
    // The spiral into the hole is the play scene's art: the ball leaves the board at once.
    if (landed != nullptr) {
      landed->SetTag(-1);
      landed->RemoveFromParent();
    }
  } else {
    if (CollectCollisions(board, cell, shot)) board.shootingDataInLoop.isHitToSpecialBall = true;
    DieAtOnceNextToSpecials(board, cell, shot, landed);
    // Worked out before HandOff starts the deletions.
    matched = IsMatch(board, shot);
    if (HandOff(board, cell, shot, releasePoint) > 0) board.shootingDataInLoop.hasDeleteBubble = true;
  }

  // If the shot is still in its tile, it may go to a vortex and the old piece is given up, even if
  // the vortex then empties the cell. If the shot is gone, the old piece returns with its tag and
  // visibility.
  if (tile.IsUsed()) {
    DrawIntoVortex(board, cell, landed);
  } else if (before.IsUsed()) {
    tile.Init(before);
    if (under != nullptr) {
      under->SetTag(BoardQueries::GetTagForLocation(cell));
      under->SetVisible(true);
      // Cleared so that the removal below spares the restored view.
      under = nullptr;
    }
  }
  if (under != nullptr) under->RemoveFromParent();
  board.collisionBubbleVec.clear();
  return matched;
}

// Fills collisionBubbleVec from the neighbours and reports whether the shot touched anything
// special. Clouds are deleted here at once as if matched, and do not wait for HandOff.
bool ShotLanding::CollectCollisions(BoardContext& board, const IntCoord& cell, BallType shot) {
  LevelModel& model = board.levelModel();
  std::vector<IntCoord> clouds;
  bool bomb = shot == BallType::ePropFreeBomb || shot == BallType::ePropBomb;
  bool special = false;
  int32_t top = board.GetTopRow();
  model.Circles(cell, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    if (!tile.IsUsed()) return;
    if (tile.IsBall(BallType::eCloud)) clouds.push_back(n);
    bool touched = n.row >= top && !tile.HasProperty(Property::eLamber) && IsTouchedSpecial(tile.TypeId(), shot);
    // A lamber keeps its ball from being touched, yet for a bomb the lamber itself counts as a
    // hit. Other shots count blocks and UFOs instead.
    bool cover = bomb ? tile.HasProperty(Property::eLamber) : tile.HasAnyProperty({Property::eBlock, Property::eUFO});
    special = special || touched || cover;
    if ((touched || cover) && !Contains(board.collisionBubbleVec, n)) board.collisionBubbleVec.push_back(n);
  }, false);
  if (!clouds.empty()) {
    board.shootingDataInLoop.hasDeleteBubble = true;
    board.playLogic().DeleteBubbles(clouds, BallDeleteType::eByMatching);
  }
  // Cloaked and chained cells are dropped only now, after `special` was set, so a shot beside a
  // chained bomb still returns true although the bomb is not set off.
  std::erase_if(board.collisionBubbleVec, [&model](const IntCoord& n) {
    return model.Tile(n).IsCloakHide() || model.Tile(n).HasProperty(Property::eIronChains);
  });
  return special || !clouds.empty();
}

// Two cells in the list are no match and three are; a shot without a colour never matches, however
// long the list.
bool ShotLanding::IsMatch(const BoardContext& board, BallType shot) { return P::IsColorBall(shot) && board.deleteBubbleVec.size() >= 3; }

size_t ShotLanding::HandOff(BoardContext& board, const IntCoord& cell, BallType shot, const engine::Vec2& releasePoint) {
  bool matched = IsMatch(board, shot);
  // Covers are gathered and counted before any deletion, since the search depends on both lists
  // and on the tiles. With 3 matched, 1 touched and 2 covers the result is 6.
  std::vector<IntCoord> covers = CoversAround(board, cell, matched);
  size_t handed = board.deleteBubbleVec.size() + board.collisionBubbleVec.size() + covers.size();
  GamePlayLogic& logic = board.playLogic();
  GamePlayLogic::DeleteArgumentExt argument(true, 0, false);
  argument.Set(shot).Set(releasePoint);
  if (!board.deleteBubbleVec.empty()) logic.DeleteBubbles(board.deleteBubbleVec, BallDeleteType::eByMatching, argument);
  if (!board.collisionBubbleVec.empty()) {
    GamePlayLogic::DeleteArgumentExt touched = argument;
    // The touched specials follow the matched balls by a tenth of a second.
    touched.delay = 0.1f;
    logic.DeleteBubbles(board.collisionBubbleVec, BallDeleteType::eByCollision, touched);
  }
  if (!covers.empty()) logic.DeleteCovers(covers, matched, true, 0);
  return handed;
}

// Wool and masks next to the landing cell count with or without a match, while lambers count only
// next to matched balls. Cells already in either list are left out, as they are deleted anyway. A
// lamber beside two matched balls is listed twice.
std::vector<IntCoord> ShotLanding::CoversAround(BoardContext& board, const IntCoord& cell, bool matched) {
  const LevelModel& model = board.levelModel();
  std::vector<IntCoord> covers;
  auto outside = [&board](const IntCoord& n) { return !Contains(board.deleteBubbleVec, n) && !Contains(board.collisionBubbleVec, n); };
  model.Circles(cell, 1, [&](const IntCoord& n) {
    if (outside(n) && model.Tile(n).HasAnyProperty({Property::eWool, Property::eMask})) covers.push_back(n);
  }, false);
  if (!matched) return covers;
  for (const IntCoord& m : board.deleteBubbleVec) {
    model.Circles(m, 1, [&](const IntCoord& n) {
      if (outside(n) && model.Tile(n).HasProperty(Property::eLamber)) covers.push_back(n);
    }, false);
  }
  return covers;
}

}  // namespace qb
