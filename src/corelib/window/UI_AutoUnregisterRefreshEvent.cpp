/*
 * Drops every refresh-event subscription of the owning object when this component is destroyed.
 */
#include "corelib/window/UI_AutoUnregisterRefreshEvent.h"

#include "corelib/window/UI_Manager.h"

namespace qb {

void UI_AutoUnregisterRefreshEvent::OnDestroy() { UI_Manager::UnRegisterWhenDestroyed(gameObject()); }

}  // namespace qb
