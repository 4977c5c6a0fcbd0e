#pragma once
#include <string>
#include <vector>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "services/refresh/UI_Base_EventName.h"

namespace servicestest {

// A screen that listens to every refresh event the services fire and keeps their names in order.
class RefreshRecorder {
 public:
  RefreshRecorder() {
    using E = qb::UI_Base_EventName;
    engine::GameObject* screen = engine::GameObject::Create("RefreshRecorder");
    for (const char* name : {E::RefreshProp, E::RefreshGolds, E::RefreshPlayOnAd, E::RefreshChallengePlay,
                             E::RefreshDailyTaskAd, E::RefreshPayFail, E::RefreshPaySucces, E::RefreshPayRemoveAd,
                             E::RefreshFBLoginSucces, E::RefreshFBLoginFail, E::RefreshFBLoginPullFail, E::RefreshFBLogout})
      qb::UI_Manager::GetInstance()->RegisterRefreshEvent(
          screen, [this, event = std::string(name)](const std::string&) { heard.push_back(event); }, name);
  }
  std::vector<std::string> heard;
};

}  // namespace servicestest
