#include "services/refresh/UI_Base_EventName.h"

#include "corelib/window/UI_Manager.h"

namespace qb {

// Before the window manager exists no screen listens, and none is made for the call.
void UI_Base_EventName::Broadcast(const std::string& eventName) { Broadcast(eventName, ""); }

void UI_Base_EventName::Broadcast(const std::string& eventName, const std::string& argument) {
  if (UI_Manager* manager = UI_Manager::Existing()) manager->InvokeRefreshEvent(argument, eventName);
}

}  // namespace qb
