#pragma once
#include <span>

#include "engine/io/Settings.h"

namespace qb {

// Every key of the settings document that the game reads (the README lists them with their
// meaning); a loaded document is checked against it so that a misspelt key is reported.
std::span<const engine::KnownSetting> KnownSettings();

}  // namespace qb
