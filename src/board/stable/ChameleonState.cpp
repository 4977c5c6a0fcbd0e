#include "board/stable/ChameleonState.h"

namespace qb {

void ChameleonState::Run() {}

}  // namespace qb
