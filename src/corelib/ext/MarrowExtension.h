#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"

namespace qb {

// Hands a skeletal animation between its canvas and its world presentation: the data, the
// current skin and the animation of track 0 (looping there from now on).
class MarrowExtension {
 public:
  MarrowExtension() = delete;

  static void CopyDataFrom(engine::SkeletonGraphic& graphic, const engine::SkeletonAnimation& animation) {
    Copy(graphic, animation);
  }
  static void CopyDataFrom(engine::SkeletonAnimation& animation, const engine::SkeletonGraphic& graphic) {
    Copy(animation, graphic);
  }

 private:
  // Re-initialises target with source's data and skin, then starts source's track-0 animation
  // looping on it (none when source plays nothing there).
  static void Copy(engine::SkeletonPlayer& target, const engine::SkeletonPlayer& source);
};

}  // namespace qb
