#pragma once
#include <vector>

#include "engine/render/StripRenderer.h"

namespace engine {

// A line through a list of points, in world space or in its object's local space.
class LineRenderer : public StripRenderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; fewer drops the last ones.
  void SetPositionCount(int count);
  // An index out of range is logged and ignored.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  const std::vector<Vec3>& positions() const { return positions_; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  // Fields of StripRenderer, and "positions" ([[x, y, z], ...]) and "useWorldSpace".
  void Deserialize(const Fields& fields) override;

 protected:
  std::vector<Vec3> WorldPoints() const override;

 private:
  // Whether index names a position; logs the error when not.
  bool IsPosition(int index) const;

  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
};

}  // namespace engine
