/*
 * Names the bat's idle, flight and death art before the base set-up runs, then maps acting to a
 * take-off and its opposite to a landing.
 */
#include "play/covers/BatCover.h"

namespace qb {

bool BatCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "bat";
  config.showMarrow = Config::Marrow(true);
  config.showMarrow.name = "bat";
  config.showMarrow.animation = "bat_fly";
  config.dieMarrow.name = "bat";
  config.dieMarrow.animation = "bat_dead";
  config.zorder = kLayer2;
  return Cover::Init();
}

void BatCover::Active(const Argument&) { TakeOff(); }

void BatCover::Negative(const Argument&) { Land(); }

}  // namespace qb
