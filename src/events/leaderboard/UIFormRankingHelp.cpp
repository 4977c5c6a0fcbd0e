/*
 * Puts this window's tag in front of its log lines.
 */
#include "events/leaderboard/UIFormRankingHelp.h"

#include "engine/core/Log.h"

namespace qb {

void UIFormRankingHelp::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormRankingHelp:]{}", content); }

}  // namespace qb
