#pragma once
#include <string>

namespace qb {

// The names of the screens' refresh events, spelt exactly as their names (servers, layouts and
// older callers rely on the spellings, "RefreshPaySucces" and "SwtichMainMenuShowStandby" included). Each is a refresh group of the window manager:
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
  static constexpr const char* RefreshGetProp = "RefreshGetProp";
  static constexpr const char* RefreshMainMenuPlayBtn = "RefreshMainMenuPlayBtn";
  static constexpr const char* RefreshMainMenuLeftList = "RefreshMainMenuLeftList";
  static constexpr const char* RefreshUIRoundRobin = "RefreshUIRoundRobin";
  static constexpr const char* UIFormLeaderBoardGlobalInitList = "UIFormLeaderBoardGlobalInitList";
  static constexpr const char* UIFormLeaderBoardLocalInitList = "UIFormLeaderBoardLocalInitList";
  static constexpr const char* RefreshSelfBoardName = "RefreshSelfBoardName";
  static constexpr const char* HideLoading = "HideLoading";
  static constexpr const char* WeekScrollViewTeach = "WeekScrollViewTeach";
  static constexpr const char* RefreshRankRedPoint = "RefreshRankRedPoint";
  static constexpr const char* RefreshCard = "RefreshCard";
  static constexpr const char* SwtichMainMenuShowStandby = "SwtichMainMenuShowStandby";

  // Every name above, in the order of declaration.
  static constexpr const char* kAll[] = {
      RefreshProp,
      RefreshGolds,
      RefreshPlayOnAd,
      RefreshChallengePlay,
      RefreshDailyTaskAd,
      RefreshPayFail,
      RefreshPaySucces,
      RefreshPayRemoveAd,
      RefreshFBLoginSucces,
      RefreshFBLoginFail,
      RefreshFBLoginPullFail,
      RefreshFBLogout,
      RefreshGetProp,
      RefreshMainMenuPlayBtn,
      RefreshMainMenuLeftList,
      RefreshUIRoundRobin,
      UIFormLeaderBoardGlobalInitList,
      UIFormLeaderBoardLocalInitList,
      RefreshSelfBoardName,
      HideLoading,
      WeekScrollViewTeach,
      RefreshRankRedPoint,
      RefreshCard,
      SwtichMainMenuShowStandby,
  };

  // Sends the empty string to the event's group (nothing without a window manager).
  static void Broadcast(const std::string& eventName);
  // The same with an argument for the subscribers.
  static void Broadcast(const std::string& eventName, const std::string& argument);
};

// Refresh events whose broadcasters and subscribers write the name where they use it; kept here
// so that the spelling lives once.
struct UI_Literal_EventName {
  static constexpr const char* RefreshDrillIcon = "RefreshDrillIcon";
  static constexpr const char* RefreshUnicornIcon = "RefreshUnicornIcon";
  static constexpr const char* RefreshUniItem = "RefreshUniItem";
  // "Close" when a window that shields input starts, "Open" when it is destroyed.
  static constexpr const char* ShieldAllInput = "ShieldAllInput";
};

}  // namespace qb
