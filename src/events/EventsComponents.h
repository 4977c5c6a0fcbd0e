#pragma once

namespace qb {

// Registers the live events' component kinds (their pages, windows and cells), so that layouts
// and templates can name them.
void RegisterEventsComponents();

}  // namespace qb
