#pragma once
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

// Hooks are the game's code: an exception in one is logged and the frame goes on.
template <typename Call>
void CallGuarded(const char* what, const Component* component, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{} of a component on \"{}\" threw: {}", what, component->name(), e.what());
  } catch (...) {
    Log::Error("{} of a component on \"{}\" threw", what, component->name());
  }
}

}  // namespace engine
