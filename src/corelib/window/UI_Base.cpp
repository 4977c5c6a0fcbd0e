#include "corelib/window/UI_Base.h"

#include "corelib/window/UI_Manager.h"

namespace qb {

void UI_Base::OnDestroy() { UI_Manager::UnRegisterWhenDestroyed(gameObject()); }

}  // namespace qb
