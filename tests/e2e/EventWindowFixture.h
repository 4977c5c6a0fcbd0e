#pragma once
// A live event's window or page over the shipped layouts, as the game opens it: the shell window
// test over a recording SDK.
#include <memory>
#include <string>

#include "SdkWindowFixture.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"

namespace e2etest {

class EventWindowTest : public SdkWindowTest {
 protected:
  // The SDK answers what the events and the menu ask it on a connected device.
  void SetUp() override {
    SdkWindowTest::SetUp();
    sdk->answers["getConfig"] = std::string();
    sdk->answers["getRemoteConfigString"] = std::string();
    sdk->answers["isNetworkConnected"] = true;
    // The home page's daily-task board asks whether a video is ready.
    sdk->answers["hasRewardAd"] = false;
  }
  // Counts the broadcasts of a refresh event from now on, across scene loads.
  static std::shared_ptr<int> CountRefreshes(const std::string& eventName) {
    auto count = std::make_shared<int>(0);
    engine::GameObject* counter = engine::GameObject::Create("refresh counter");
    engine::GameObject::DontDestroyOnLoad(counter);
    qb::UI_Manager::GetInstance()->RegisterRefreshEvent(counter, [count](const std::string&) { ++*count; }, eventName);
    return count;
  }
};

}  // namespace e2etest
