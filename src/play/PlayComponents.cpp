#include "play/PlayComponents.h"

#include "engine/core/Prefab.h"
#include "play/screen/CameraAdjust.h"

namespace qb {

void RegisterPlayComponents() { engine::ComponentTypes::Register<CameraAdjust>("CameraAdjust"); }

}  // namespace qb
