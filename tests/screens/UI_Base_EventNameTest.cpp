/*
 * Pins the spelling and order of the shared refresh event names, so that a rename or a reordering
 * fails here.
 */
#include "services/refresh/UI_Base_EventName.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

// The names are what broadcasters and subscribers in other screens and services meet on; a
// changed spelling silently disconnects them, so they are pinned here as written.
TEST(UI_Base_EventNameTest, TheNamesAreSpeltAsTheyAreDeclaredAndInThatOrder) {
  // Views make the comparison go by characters; comparing plain char pointers would compare
  // addresses.
  const std::string_view expected[] = {
      "RefreshProp",          "RefreshGolds",          "RefreshPlayOnAd",        "RefreshChallengePlay",
      "RefreshDailyTaskAd",   "RefreshPayFail",        "RefreshPaySucces",       "RefreshPayRemoveAd",
      "RefreshFBLoginSucces", "RefreshFBLoginFail",    "RefreshFBLoginPullFail", "RefreshFBLogout",
      "RefreshGetProp",       "RefreshMainMenuPlayBtn", "RefreshMainMenuLeftList", "RefreshUIRoundRobin",
      "UIFormLeaderBoardGlobalInitList", "UIFormLeaderBoardLocalInitList", "RefreshSelfBoardName", "HideLoading",
      "WeekScrollViewTeach",  "RefreshRankRedPoint",   "RefreshCard",            "SwtichMainMenuShowStandby",
  };
  // Fatal on purpose: with different sizes the loop below could read past the end of kAll.
  ASSERT_EQ(std::size(qb::UI_Base_EventName::kAll), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(std::string_view(qb::UI_Base_EventName::kAll[i]), expected[i]) << i;
  // A set drops duplicates, so an equal size means that all 24 names differ and no two events
  // share a channel.
  EXPECT_EQ(std::set<std::string_view>(std::begin(expected), std::end(expected)).size(), std::size(expected));

  // These four are not part of kAll, so the loop does not cover them and each is checked by
  // itself.
  EXPECT_EQ(std::string_view(qb::UI_Literal_EventName::RefreshDrillIcon), "RefreshDrillIcon");
  EXPECT_EQ(std::string_view(qb::UI_Literal_EventName::RefreshUnicornIcon), "RefreshUnicornIcon");
  EXPECT_EQ(std::string_view(qb::UI_Literal_EventName::RefreshUniItem), "RefreshUniItem");
  EXPECT_EQ(std::string_view(qb::UI_Literal_EventName::ShieldAllInput), "ShieldAllInput");
}
