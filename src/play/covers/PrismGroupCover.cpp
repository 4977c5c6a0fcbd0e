/*
 * Plays a sound for a change to any stage but 0, then leaves the ending to EndsAt.
 */
#include "play/covers/PrismGroupCover.h"

namespace qb {

bool PrismGroupCover::Init() {
  GetConfig().sprite.name = "questionmark";
  GetConfig().zorder = kAttachment;
  return Cover::Init();
}

void PrismGroupCover::SetBranch(const Argument& argument) {
  if (argument.branch != 0) PlaySound("sounds/questionmark");
  EndsAt(argument);
}

}  // namespace qb
