/*
 * Plays stand, flight and landing on one skeleton; flight and landing share track 0, so starting
 * one replaces the other.
 */
#include "play/covers/UFOCover.h"

#include "scene/CCMarrow.h"

namespace qb {

bool UFOCover::Init() {
  Config& config = GetConfig();
  config.marrow.name = "ufo";
  config.marrow.animation = "ufo_stand";
  config.zorder = kLayer2;
  return Cover::Init();
}

void UFOCover::Active(const Argument&) {
  PlaySound("sounds/ufo_fly");
  if (CCMarrow* ufo = GetConfig().marrow.node.Get()) ufo->SetAnimation(0, "ufo_fly", true);
}

void UFOCover::Show(const Argument& argument) {
  PlaySound("sounds/ufo_show");
  CCMarrow* ufo = GetConfig().marrow.node.Get();
  // The landing ends after this call returns, so the callback keeps its own copy of the argument.
  Argument kept = argument;
  OnComplete(ufo ? ufo->SetAnimation(0, "ufo_show", false) : nullptr, [kept] { kept.CallBack(0); });
}

}  // namespace qb
