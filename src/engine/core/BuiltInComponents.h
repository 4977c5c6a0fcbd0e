#pragma once

namespace engine {

// Registers the engine's own component kinds with ComponentTypes under their class names
// ("SpriteRenderer", "Camera", "Canvas", "CircleCollider2D", ...), so templates and scene
// documents can name them. ComponentTypes does this before its first lookup.
void RegisterBuiltInComponents();

}  // namespace engine
