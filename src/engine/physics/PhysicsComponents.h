#pragma once

namespace engine {

// Registers the physics folder's component kinds with ComponentTypes under their class names.
void RegisterPhysicsComponents();

}  // namespace engine
