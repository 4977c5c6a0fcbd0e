#include "scene/SceneComponents.h"

#include "engine/Prefab.h"
#include "scene/CCLayer.h"
#include "scene/CCNode.h"
#include "scene/CCSprite.h"

namespace qb {

void RegisterSceneComponents() {
  engine::ComponentTypes::Register<CCNode>("CCNode");
  engine::ComponentTypes::Register<CCLayer>("CCLayer");
  engine::ComponentTypes::Register<CCSprite>("CCSprite");
}

}  // namespace qb
