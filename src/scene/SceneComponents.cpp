/*
 * Ties each scene component class to the string that templates use for it. A renamed class must
 * keep its string here for existing templates to find it, and a new component kind needs its own
 * line.
 */
#include "scene/SceneComponents.h"

#include "engine/core/Prefab.h"
#include "scene/CCAnimation.h"
#include "scene/CCLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCNode.h"
#include "scene/CCParticle.h"
#include "scene/CCSprite.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

void RegisterSceneComponents() {
  engine::ComponentTypes::Register<CCNode>("CCNode");
  engine::ComponentTypes::Register<CCLayer>("CCLayer");
  engine::ComponentTypes::Register<CCAnimation>("CCAnimation");
  engine::ComponentTypes::Register<CCSprite>("CCSprite");
  engine::ComponentTypes::Register<CCMarrow>("CCMarrow");
  engine::ComponentTypes::Register<CCParticle>("CCParticle");
  engine::ComponentTypes::Register<MarrowGraphic_Extend>("MarrowGraphic_Extend");
}

}  // namespace qb
