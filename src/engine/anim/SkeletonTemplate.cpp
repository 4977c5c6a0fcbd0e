/*
 * Finds the skeletal component in a prefab's JSON tree and loads the skeleton data its fields
 * name. The yes-or-no questions all go through DataOf, so a null prefab, a tree without such a
 * component or a missing path simply answers false.
 */
#include "engine/anim/SkeletonTemplate.h"

#include <string>

#include "engine/core/Prefab.h"

namespace engine {

namespace {
const nlohmann::json* FindSkeletalFields(const nlohmann::json& tree) {
  if (!tree.is_object()) return nullptr;
  if (auto components = tree.find("components"); components != tree.end() && components->is_array())
    for (const auto& c : *components) {
      if (!c.is_object()) continue;
      std::string type = c.value("type", std::string());
      if (type != "SkeletonAnimation" && type != "SkeletonGraphic") continue;
      // A skeletal component without "fields" gives nullptr and ends the search of this node,
      // children included; a parent walking its children then moves on to the next one. The
      // pointer returned refers into the tree and lasts only as long as the document.
      auto fields = c.find("fields");
      return fields != c.end() ? &*fields : nullptr;
    }
  if (auto children = tree.find("children"); children != tree.end() && children->is_array())
    for (const auto& child : *children)
      if (const auto* found = FindSkeletalFields(child)) return found;
  return nullptr;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonTemplate::DataOf(const Prefab* prefab) {
  if (!prefab) return nullptr;
  const auto* fields = FindSkeletalFields(prefab->document());
  if (!fields || !fields->is_object()) return nullptr;
  auto path = fields->find("skeletonData");
  if (path == fields->end() || !path->is_string()) return nullptr;
  return SkeletonData::Load(path->get<std::string>());
}

bool SkeletonTemplate::Exists(const Prefab* prefab) { return DataOf(prefab) != nullptr; }

// False covers both a template without skeleton data and data without this animation.
bool SkeletonTemplate::HasAnimation(const Prefab* prefab, std::string_view animation) {
  auto data = DataOf(prefab);
  return data && data->FindAnimation(animation);
}

bool SkeletonTemplate::HasSound(const Prefab* prefab, std::string_view audioPath) {
  auto data = DataOf(prefab);
  return data && data->HasEventAudio(audioPath);
}

}  // namespace engine
