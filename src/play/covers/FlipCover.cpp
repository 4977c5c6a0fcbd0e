/*
 * Picks the gate's animations by stage: stage 1 plays open_show and then loops open_stand, while
 * others use the close pair. The base takes the stage first, since State() reads it.
 */
#include "play/covers/FlipCover.h"

#include <fmt/format.h>

namespace qb {

bool FlipCover::Init() {
  Config& config = GetConfig();
  config.marrow.name = "gateball";
  config.marrow.animation = fmt::format("{}_stand", State());
  config.zorder = kLayer2;
  return Cover::Init();
}

void FlipCover::SetBranch(const Argument& argument) {
  Cover::SetBranch(argument.branch);
  Config& config = GetConfig();
  config.marrow.animation = fmt::format("{}_stand", State());
  PlayThenLoop(config.marrow.node.Get(), fmt::format("{}_show", State()), config.marrow.animation);
}

}  // namespace qb
