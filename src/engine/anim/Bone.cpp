/*
 * Turns a bone's local pose into a world transform by multiplying it onto its parent's, so a
 * parent must be updated before its children or they follow its previous pose.
 */
#include "engine/anim/Bone.h"

#include <cmath>

namespace engine {

float Bone::worldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }

float Bone::worldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

// The first index picks the column: (a, c) is where the bone's x axis points, (b, d) its y axis.
Mat4 Bone::WorldMatrix() const {
  Mat4 m;
  m.m[0][0] = a_;
  m.m[0][1] = c_;
  m.m[1][0] = b_;
  m.m[1][1] = d_;
  m.m[3][0] = worldX_;
  m.m[3][1] = worldY_;
  return m;
}

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(float skeletonScaleX, float skeletonScaleY) {
  float radians = rotation * kDeg2Rad;
  float cosR = std::cos(radians), sinR = std::sin(radians);
  float la = cosR * scaleX, lb = -sinR * scaleY, lc = sinR * scaleX, ld = cosR * scaleY;
  float pa = skeletonScaleX, pb = 0, pc = 0, pd = skeletonScaleY, px = 0, py = 0;
  if (parent_) {
    pa = parent_->a_;
    pb = parent_->b_;
    pc = parent_->c_;
    pd = parent_->d_;
    px = parent_->worldX_;
    py = parent_->worldY_;
  }
  // For a root at skeleton scale 1 with rotation 90 and scaleX 2, la is 0 and lc is 2, giving a =
  // 0 and c = 2; worldScaleX still reads 2.
  a_ = pa * la + pb * lc;
  b_ = pa * lb + pb * ld;
  c_ = pc * la + pd * lc;
  d_ = pc * lb + pd * ld;
  worldX_ = pa * x + pb * y + px;
  worldY_ = pc * x + pd * y + py;
}

}  // namespace engine
