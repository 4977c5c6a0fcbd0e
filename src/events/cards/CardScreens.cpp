/*
 * Passes the screens' card questions straight on to CardSystem: IsCardOpen to a static function,
 * the others to the model this adapter was made with.
 */
#include "events/cards/CardScreens.h"

#include "events/cards/CardSystem.h"

namespace qb {

bool CardScreens::IsCardOpen(int32_t topLevel) const { return CardSystem::IsCardOpen(topLevel); }
bool CardScreens::IsTeach(int32_t topLevel) const { return model_.IsTeach(topLevel); }
bool CardScreens::IsShowRed() const { return model_.IsShowRed(); }
std::optional<NewCardData> CardScreens::GetRangeCardId(CardType type) { return model_.GetRangeCardId(type); }

}  // namespace qb
