#pragma once

namespace qb {

// The component kinds of the play scene's pop-ups, which their layouts name.
void RegisterLevelEndComponents();

}  // namespace qb
