/*
 * Ties five component classes to the names scene templates use for them. The strings are the
 * lookup keys, so renaming one means changing the templates that name it as well.
 */
#include "play/PlayComponents.h"

#include "engine/core/Prefab.h"
#include "play/effects/Laser.h"
#include "play/effects/PaintcannonTrail.h"
#include "play/effects/ScoreLabel.h"
#include "play/input/TouchSimulator.h"
#include "play/screen/CameraAdjust.h"

namespace qb {

void RegisterPlayComponents() {
  engine::ComponentTypes::Register<CameraAdjust>("CameraAdjust");
  engine::ComponentTypes::Register<Laser>("Laser");
  engine::ComponentTypes::Register<PaintcannonTrail>("PaintcannonTrail");
  engine::ComponentTypes::Register<ScoreLabel>("ScoreLabel");
  engine::ComponentTypes::Register<TouchSimulator>("TouchSimulator");
}

}  // namespace qb
