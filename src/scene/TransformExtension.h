#pragma once
#include <functional>

#include "engine/core/Transform.h"

namespace qb {

// Transform operations of the core library that the scene nodes already need. It lives with
// the scene nodes because they are its lowest caller; the core library builds on this layer.
class TransformExtension {
 public:
  TransformExtension() = delete;

  using ChildFilter = std::function<bool(engine::Transform*)>;

  // Destroys the scene object of every child the filter accepts (every child without a
  // filter), walking from the last child to the first, after delayDestoryTime seconds of game
  // time (0: at the end of this frame).
  static void DestoryAllChildren(engine::Transform* node, float delayDestoryTime = 0,
                                 const ChildFilter& predicate = nullptr);
};

}  // namespace qb
