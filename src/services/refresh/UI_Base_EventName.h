#pragma once
#include <string>

namespace qb {

// The names of the screens' refresh events. Each is a refresh group of the window manager:
// screens subscribe to the groups they care about, and the game broadcasts an event by sending
// the empty string to its group.
class UI_Base_EventName {
 public:
  UI_Base_EventName() = delete;

  static constexpr const char* RefreshProp = "RefreshProp";
  static constexpr const char* RefreshGolds = "RefreshGolds";
  static constexpr const char* RefreshPlayOnAd = "RefreshPlayOnAd";
  static constexpr const char* RefreshChallengePlay = "RefreshChallengePlay";
  static constexpr const char* RefreshDailyTaskAd = "RefreshDailyTaskAd";
  static constexpr const char* RefreshPayFail = "RefreshPayFail";
  static constexpr const char* RefreshPaySucces = "RefreshPaySucces";
  static constexpr const char* RefreshPayRemoveAd = "RefreshPayRemoveAd";
  static constexpr const char* RefreshFBLoginSucces = "RefreshFBLoginSucces";
  static constexpr const char* RefreshFBLoginFail = "RefreshFBLoginFail";
  static constexpr const char* RefreshFBLoginPullFail = "RefreshFBLoginPullFail";
  static constexpr const char* RefreshFBLogout = "RefreshFBLogout";

  // Sends the empty string to the event's group (nothing without a window manager).
  static void Broadcast(const std::string& eventName);
};

}  // namespace qb
