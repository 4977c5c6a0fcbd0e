#pragma once

namespace qb {

// Registers the scene layer's component kinds with engine::ComponentTypes under their class
// names ("CCNode", "CCSprite", ...), so that templates can name them. The game and the tests
// call it once before loading templates; calling it again is harmless.
void RegisterSceneComponents();

}  // namespace qb
