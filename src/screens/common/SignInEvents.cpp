/*
 * Translates three named refresh events into one callback with a Result, so that callers need not
 * know the event names.
 */
#include "screens/common/SignInEvents.h"

#include <string>
#include <utility>

#include "corelib/window/UI_Manager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

void SignInEvents::Listen(engine::GameObject* owner, std::function<void(Result)> onResult) {
  UI_Manager* manager = UI_Manager::GetInstance();
  // Without a manager or an owner nothing is registered, and onResult is never called.
  if (!manager || !owner) return;
  const std::pair<const char*, Result> events[] = {{UI_Base_EventName::RefreshFBLoginSucces, kSucceeded},
                                                   {UI_Base_EventName::RefreshFBLoginFail, kFailed},
                                                   {UI_Base_EventName::RefreshFBLoginPullFail, kPullFailed}};
  // Each handler keeps its own copy of the callback and its outcome, since the table ends with
  // this call.
  for (const auto& [event, result] : events)
    manager->RegisterRefreshEvent(owner, [onResult, result = result](const std::string&) { onResult(result); }, event);
}

}  // namespace qb
