#include "board/ChameleonState.h"

namespace qb {

void ChameleonState::Run() {}

}  // namespace qb
