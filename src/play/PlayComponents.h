#pragma once

namespace qb {

// Registers the play scene's component kinds that scene templates name.
void RegisterPlayComponents();

}  // namespace qb
