/*
 * Makes one skeleton player show another's skeleton data, skin and current animation, looping it
 * whatever the source's own setting.
 */
#include "corelib/ext/MarrowExtension.h"

namespace qb {

void MarrowExtension::Copy(engine::SkeletonPlayer& target, const engine::SkeletonPlayer& source) {
  const engine::Skeleton* skeleton = source.skeleton();
  std::string skin = skeleton && skeleton->skin() ? skeleton->skin()->name : "";
  std::string animation = source.animationName();
  target.SetInitialSkinName(skin);
  target.SetLoop(true);
  // When initialization fails the animation is not set, though the skin name and loop flag have
  // already changed.
  if (!target.Initialize(source.skeletonData())) return;
  if (!animation.empty()) target.SetAnimationName(animation);
}

}  // namespace qb
