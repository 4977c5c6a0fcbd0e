/*
 * Shows the stage as a skin number: Init takes it from branch, and SetBranch changes it only when
 * EndsAt returns false.
 */
#include "play/covers/PrismCover.h"

namespace qb {

bool PrismCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "bianse";
  config.marrow.name = "questionmark";
  config.marrow.animation = "qm_stand";
  config.marrow.skin = std::to_string(branch);
  config.zorder = kAttachment;
  return Cover::Init();
}

void PrismCover::SetBranch(const Argument& argument) {
  if (!EndsAt(argument)) GetConfig().marrow.SetSkin(std::to_string(branch));
}

}  // namespace qb
