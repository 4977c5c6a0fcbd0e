#pragma once

namespace engine {

// Registers the render folder's component kinds with ComponentTypes under their class names.
void RegisterRenderComponents();

}  // namespace engine
