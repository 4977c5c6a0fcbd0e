/*
 * Stores the points of a line, guards access to them by index, and supplies them in world space
 * through the WorldPoints override.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonMath.h"

namespace engine {

// A negative count empties the line instead of wrapping to a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

bool LineRenderer::IsPosition(int index) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Error("LineRenderer on \"{}\": position {} out of range (count {})", name(), index, positionCount());
  return false;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (IsPosition(index)) positions_[static_cast<size_t>(index)] = position;
}

// Gives the origin for a bad index, after IsPosition has logged it.
Vec3 LineRenderer::GetPosition(int index) const {
  return IsPosition(index) ? positions_[static_cast<size_t>(index)] : Vec3{};
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  // World-space points ignore the object's transform, so moving the object leaves the line where
  // it is.
  if (useWorldSpace_) return positions_;
  Mat4 m = transform()->LocalToWorldMatrix();
  std::vector<Vec3> out;
  out.reserve(positions_.size());
  for (Vec3 p : positions_) out.push_back(m.MultiplyPoint(p));
  return out;
}

void LineRenderer::Deserialize(const Fields& fields) {
  StripRenderer::Deserialize(fields);
  fields.Read("positions", positions_);
  fields.Read("useWorldSpace", useWorldSpace_);
}

}  // namespace engine
