/*
 * Defines the aim highlight and auto-play settings.
 */
#include "board/rules/GamePlayConfig.h"

namespace qb {

// The constructor takes enable, chain, scope, bubble, unlike the member order.
GamePlayConfig::Select GamePlayConfig::select{true, false, 1, 1};
GamePlayConfig::Attack GamePlayConfig::attack{};

}  // namespace qb
