#pragma once

namespace engine {

// Registers the UI folder's component kinds with ComponentTypes under their class names.
void RegisterUiComponents();

}  // namespace engine
