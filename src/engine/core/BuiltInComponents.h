#pragma once

namespace engine {

// Registers the engine's own component kinds with ComponentTypes under their class names
// ("SpriteRenderer", "Camera", "Canvas", "CircleCollider2D", ...), so templates and scene
// documents can name them. ComponentTypes does this before its first lookup. Each folder lists
// its own kinds (RegisterUiComponents in ui/UiComponents.cpp, ...): a new component joins the
// list of its folder, a new folder with components adds its register call here.
void RegisterBuiltInComponents();

}  // namespace engine
