#pragma once
#include <string_view>

namespace engine {
class Transform;
}

namespace qb {

// The first descendant of root with that name, searched depth first through every level
// (root itself excluded); none when there is none.
engine::Transform* FindDescendant(const engine::Transform* root, std::string_view name);

}  // namespace qb
