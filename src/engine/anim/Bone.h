#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

// A bone of a posed skeleton: its local values (relative to its parent bone) and its world
// transform in the skeleton's own space, a 2D affine matrix [a b; c d] plus (worldX, worldY).
class Bone {
 public:
  Bone(const SkeletonData::BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const SkeletonData::BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  // Local values; rotation in degrees.
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }
  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }
  Vec2 worldPosition() const { return {worldX_, worldY_}; }
  // Lengths of the matrix columns: the scale the bone shows, whatever its rotation.
  float worldScaleX() const;
  float worldScaleY() const;
  // The world transform as a matrix of the skeleton's space.
  Mat4 WorldMatrix() const;

  void SetToSetupPose();
  // From the parent's world transform, or from the skeleton's scale for a root bone.
  void UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY);

 private:
  const SkeletonData::BoneData* data_;
  Bone* parent_;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

}  // namespace engine
