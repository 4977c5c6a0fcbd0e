#pragma once

namespace engine {

// Registers the animation folder's component kinds with ComponentTypes under their class names.
void RegisterAnimComponents();

}  // namespace engine
