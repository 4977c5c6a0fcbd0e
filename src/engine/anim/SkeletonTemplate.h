#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Prefab;

// Questions about a template (prefab document) that carries a skeleton, answered from its data
// without instantiating it: the first SkeletonAnimation or SkeletonGraphic in the template's tree
// (depth-first, the root first) names the skeleton data.
//
//   auto prefab = Prefab::Load("Prefabs/Marrow/hint");
//   if (SkeletonTemplate::HasAnimation(prefab.get(), "show")) ...
class SkeletonTemplate {
 public:
  // The skeleton data the template's skeletal component names; nullptr when there is none.
  static std::shared_ptr<const SkeletonData> DataOf(const Prefab* prefab);
  // The template exists and carries a skeleton.
  static bool Exists(const Prefab* prefab);
  static bool HasAnimation(const Prefab* prefab, std::string_view animation);
  // One of its skeleton's events carries exactly this audio path.
  static bool HasSound(const Prefab* prefab, std::string_view audioPath);
};

}  // namespace engine
