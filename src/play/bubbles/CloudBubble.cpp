/*
 * Sets up the cloud's idle art and burst; on death it takes tag -1 and hides everything before the
 * base death plays.
 */
#include "play/bubbles/CloudBubble.h"

namespace qb {

bool CloudBubble::Init() {
  Config& config = GetConfig();
  config.marrow.name = "ball_effect";
  config.marrow.animation = "cloud_stand";
  config.dieMarrow.animation = "cloud_dead";
  config.dieParticle.name = "dead_cloud";
  config.dieParticle.zorder = kBurstZOrder;
  return Bubble::Init();
}

void CloudBubble::Die(const Argument& argument) {
  SetTag(-1);
  PlaySound("sounds/cloud_hit");
  HideAll();
  Bubble::Die(argument);
}

}  // namespace qb
