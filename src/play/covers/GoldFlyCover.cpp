/*
 * Names the golden wings' idle, flight and death art before the base set-up, and leaves take-off
 * and settling to the base's shared steps.
 */
#include "play/covers/GoldFlyCover.h"

namespace qb {

bool GoldFlyCover::Init() {
  Config& config = GetConfig();
  config.sprite.name = "goldwing";
  config.showMarrow = Config::Marrow(true);
  config.showMarrow.name = "goldwing";
  config.showMarrow.animation = "wing_fly";
  config.dieMarrow.animation = "wing_dead";
  config.zorder = kLayer2;
  return Cover::Init();
}

void GoldFlyCover::Active(const Argument&) { TakeOff(); }

void GoldFlyCover::Stand() { Land(); }

}  // namespace qb
