#pragma once

namespace qb {

// Registers the core library's component kinds with engine::ComponentTypes under their class
// names ("UI_Window", "UI_WindowBase", ...), so that window layouts can name them. The game and
// the tests call it once before loading templates; calling it again is harmless.
void RegisterCorelibComponents();

}  // namespace qb
