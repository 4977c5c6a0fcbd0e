/*
 * Maps a ball type to its aim dot sprite: value 3 gives "dot3", value 7 gives "dot0".
 */
#include "play/effects/BubbleUtils.h"

#include <string>

#include "scene/AssetManager.h"

namespace qb {

std::shared_ptr<engine::Sprite> BubbleUtils::CreateAimDot(BallType type) {
  int32_t value = ToInt(type);
  int32_t dot = value >= 1 && value <= 6 ? value : 0;
  return AssetManager::GetInstance().GetSprite("dot" + std::to_string(dot));
}

}  // namespace qb
