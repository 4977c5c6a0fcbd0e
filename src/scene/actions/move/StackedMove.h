#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace qb::detail {

// One update of a local move that stacks, as the moves "by" do: whatever moved the object since
// the last write (previous) shifts the anchor (start) too, then the local position becomes
// pathAt(start) and is kept as the last write.
template <class PathAt>
void StepStacked(engine::Transform& transform, engine::Vec3& start, engine::Vec3& previous, PathAt pathAt) {
  start += transform.localPosition() - previous;
  previous = pathAt(start);
  transform.SetLocalPosition(previous);
}

}  // namespace qb::detail
