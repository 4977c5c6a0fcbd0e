#pragma once

namespace qb {

// The core library's widget kinds, by class name, for templates.
void RegisterWidgetComponents();

}  // namespace qb
