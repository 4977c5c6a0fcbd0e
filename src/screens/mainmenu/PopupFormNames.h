/*
 * Names the steps of the start-up queue, which UIFormMainMenu stores as strings and tells apart by
 * their text, so no two may be equal, and a key that is passed to OpenPopup must also match its
 * window's name.
 */
#pragma once

namespace qb {

// The keys of the home page's start-up queue.
struct PopupFormNames {
  static constexpr const char* standby = "UIFormStandby";
  // Not a window: RunKey answers this key with SwitchMarrow on the play button.
  static constexpr const char* moveScrollView = "MoveScrollView";
  static constexpr const char* challengeOpen = "UIFormChallengeOpen";
  static constexpr const char* dailyTask = "UIFormDailyTask";
  static constexpr const char* newLevel = "UIFormNewLevel";
  static constexpr const char* fastRace = "UIFormFastRace";
  static constexpr const char* fastRaceOpen = "UIFormFastRaceOpen";
  static constexpr const char* upDate = "UIFormNewUpdate";
  static constexpr const char* getRoad = "getRoad";
  static constexpr const char* roadMove = "roadMove";
  static constexpr const char* conflict = "conflict";
  static constexpr const char* rateus = "UIFormRateus";
  static constexpr const char* drillOpen = "UIFormDrillOpen";
  static constexpr const char* specialGift = "UIFormSpecialGift";
  static constexpr const char* cardSet = "UIFormCardSet";
  static constexpr const char* dailyChallenge = "UIFormDailyChallenge";
  static constexpr const char* rank = "UIFormRank";
};

}  // namespace qb
