/*
 * Supplies the tagged log line for the race's help window.
 */
#include "events/race/UIFormFastRaceHelp.h"

#include "engine/core/Log.h"

namespace qb {

void UIFormFastRaceHelp::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormFastRaceHelp:]{}", content); }

}  // namespace qb
