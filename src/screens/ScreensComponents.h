#pragma once

namespace qb {

// Registers the screens' component kinds, so that layouts and templates can name them.
void RegisterScreensComponents();

}  // namespace qb
