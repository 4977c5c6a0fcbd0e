/*
 * Runs two skeletons side by side: the cover's own marrow, whose resting animation follows the
 * stage, and a big shield, whose animations follow the laser's colour. Active creates the big
 * shield or shows it again, Hit plays on both, and Negative only hides it, so the next Active can
 * reuse the node.
 */
#include "play/covers/LaserCover.h"

#include "board/seams/GameSortingLayers.h"
#include "scene/CCMarrow.h"

namespace qb {

namespace {
// Fills the pattern with the colour's number instead of the cover's stage.
std::string Named(std::string_view pattern, BallType colour) { return Cover::StageName(pattern, ToInt(colour)); }
}  // namespace

bool LaserCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "laser";
  config.marrow.name = "shiled_ball";
  config.marrow.animation = StageName("00{}_stand");
  config.zorder = kLayer2;
  return Cover::Init();
}

void LaserCover::Active(const Argument& argument) {
  Config& config = GetConfig();
  PlayThenLoop(config.marrow.node.Get(), Named("00{}_show", argument.ballType), config.marrow.animation);
  Config::Marrow& shield = config.foregroundMarrow;
  if (CCMarrow* big = shield.node.Get()) {
    big->SetVisible(true);
    PlayThenLoop(big, Named("00{}_show", argument.ballType), Named("00{}_stand", argument.ballType));
    return;
  }
  shield = Config::Marrow(false);
  shield.name = "shiled";
  // Skins take odd numbers: branch 0 gives skin 1, branch 1 skin 3 and branch 2 skin 5.
  shield.skin = std::to_string(2 * branch + 1);
  shield.animation = Named("00{}_show", argument.ballType);
  if (CCMarrow* big = CreateMarrow(shield)) {
    // Queued behind the show animation on track 0, so the stand loop starts when the flash has
    // played.
    big->AddAnimation(0, Named("00{}_stand", argument.ballType), true);
    SetLayer(big, GameSortingLayers::ShootBubbleLayer);
  }
}

void LaserCover::Hit(const Argument& argument) {
  Config& config = GetConfig();
  if (CCMarrow* own = config.marrow.node.Get()) own->SetAnimation(0, Named("00{}_hit", argument.ballType), false);
  PlayThenLoop(config.foregroundMarrow.node.Get(), Named("00{}_hit", argument.ballType), Named("00{}_stand", argument.ballType));
}

void LaserCover::Negative(const Argument& argument) {
  Config& config = GetConfig();
  PlayThenLoop(config.marrow.node.Get(), Named("00{}_dead", argument.ballType), config.marrow.animation);
  if (CCMarrow* big = config.foregroundMarrow.node.Get()) big->SetVisible(false);
}

}  // namespace qb
