#pragma once
#include <memory>

#include "board/model/BallType.h"

namespace engine {
class Sprite;
}

namespace qb {

class BubbleUtils {
 public:
  // The aim dot of a ball: "dot1" to "dot6" for the six colours, else "dot0"; none without the
  // atlas.
  static std::shared_ptr<engine::Sprite> CreateAimDot(BallType type);
};

}  // namespace qb
