#pragma once
#include <string_view>

namespace qb {

// The names of the UI refresh events broadcast on the window manager's refresh bus; each value
// is spelt exactly as its name (servers, layouts and older callers rely on the spellings,
// "RefreshPaySucces" and "SwtichMainMenuShowStandby" included). Only two subscribers read the
// parameter: RefreshMainMenuPlayBtn ("open" or "close") and RefreshUIRoundRobin ("pushCallBack"
// after a push); every other broadcast passes the empty string.
struct UI_Base_EventName {
  static constexpr std::string_view RefreshProp = "RefreshProp";
  static constexpr std::string_view RefreshGolds = "RefreshGolds";
  static constexpr std::string_view RefreshPlayOnAd = "RefreshPlayOnAd";
  static constexpr std::string_view RefreshChallengePlay = "RefreshChallengePlay";
  static constexpr std::string_view RefreshDailyTaskAd = "RefreshDailyTaskAd";
  static constexpr std::string_view RefreshPayFail = "RefreshPayFail";
  static constexpr std::string_view RefreshPaySucces = "RefreshPaySucces";
  static constexpr std::string_view RefreshPayRemoveAd = "RefreshPayRemoveAd";
  static constexpr std::string_view RefreshFBLoginSucces = "RefreshFBLoginSucces";
  static constexpr std::string_view RefreshFBLoginFail = "RefreshFBLoginFail";
  static constexpr std::string_view RefreshFBLoginPullFail = "RefreshFBLoginPullFail";
  static constexpr std::string_view RefreshFBLogout = "RefreshFBLogout";
  static constexpr std::string_view RefreshGetProp = "RefreshGetProp";
  static constexpr std::string_view RefreshMainMenuPlayBtn = "RefreshMainMenuPlayBtn";
  static constexpr std::string_view RefreshMainMenuLeftList = "RefreshMainMenuLeftList";
  static constexpr std::string_view RefreshUIRoundRobin = "RefreshUIRoundRobin";
  static constexpr std::string_view UIFormLeaderBoardGlobalInitList = "UIFormLeaderBoardGlobalInitList";
  static constexpr std::string_view UIFormLeaderBoardLocalInitList = "UIFormLeaderBoardLocalInitList";
  static constexpr std::string_view RefreshSelfBoardName = "RefreshSelfBoardName";
  static constexpr std::string_view HideLoading = "HideLoading";
  static constexpr std::string_view WeekScrollViewTeach = "WeekScrollViewTeach";
  static constexpr std::string_view RefreshRankRedPoint = "RefreshRankRedPoint";
  static constexpr std::string_view RefreshCard = "RefreshCard";
  static constexpr std::string_view SwtichMainMenuShowStandby = "SwtichMainMenuShowStandby";

  // Every name above, in the order of declaration.
  static constexpr std::string_view kAll[] = {
      RefreshProp,          RefreshGolds,          RefreshPlayOnAd,
      RefreshChallengePlay, RefreshDailyTaskAd,    RefreshPayFail,
      RefreshPaySucces,     RefreshPayRemoveAd,    RefreshFBLoginSucces,
      RefreshFBLoginFail,   RefreshFBLoginPullFail, RefreshFBLogout,
      RefreshGetProp,       RefreshMainMenuPlayBtn, RefreshMainMenuLeftList,
      RefreshUIRoundRobin,  UIFormLeaderBoardGlobalInitList, UIFormLeaderBoardLocalInitList,
      RefreshSelfBoardName, HideLoading,           WeekScrollViewTeach,
      RefreshRankRedPoint,  RefreshCard,           SwtichMainMenuShowStandby,
  };
};

// Refresh events whose broadcasters and subscribers write the name where they use it; kept here
// so that the spelling lives once.
struct UI_Literal_EventName {
  static constexpr std::string_view RefreshDrillIcon = "RefreshDrillIcon";
  static constexpr std::string_view RefreshUnicornIcon = "RefreshUnicornIcon";
  static constexpr std::string_view RefreshUniItem = "RefreshUniItem";
  // "Close" when a window that shields input starts, "Open" when it is destroyed.
  static constexpr std::string_view ShieldAllInput = "ShieldAllInput";
};

}  // namespace qb
