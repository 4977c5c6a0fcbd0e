#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace qb {

// The object an action animates. A weak handle: a destroyed object tests as none, so a run
// can outlive its target without dangling.
using SceneObject = engine::Handle<engine::GameObject>;

// A callback that takes no argument and returns nothing.
using ActionCallback = std::function<void()>;

// Labels for finding and stopping runs by tag; every action starts untagged.
enum class CustomActionTag : int32_t { Invalid = -1 };

}  // namespace qb
