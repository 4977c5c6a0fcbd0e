#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/record/CardRef.h"
#include "services/record/DrillRef.h"
#include "services/record/FormType.h"
#include "services/record/ItemType.h"

namespace qb {

// The sub-records of the player record; every number starts at 0 and every flag false. Each
// lists its members for the save (FieldRecord); the saved names are the member names.

// The daily tasks' state, written by the daily tasks only.
struct DailyTaskRef {
  int32_t localDays = 0;                                   // day number of the last task refresh
  std::vector<std::pair<int32_t, int32_t>> todayTasksVec;  // (task table index, target)
  int32_t todayProgress = 0;                               // index of the current task in today's list
  int32_t currentTaskProgess = 0;                          // progress in the current task
  bool finishFirstTask = false;
  int32_t unlockPro = 0;
  int32_t curTaskTopLv = 0;  // top level when today's tasks were drawn
  int32_t roundProgressDelta = 0;
  int32_t taskProgressDelta = 0;
  int32_t preRoundTaskProgress = 0;
  float factor = 0;  // target multiplier

  bool operator==(const DailyTaskRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("localDays", self.localDays);
    visit("todayTasksVec", self.todayTasksVec);
    visit("todayProgress", self.todayProgress);
    visit("currentTaskProgess", self.currentTaskProgess);
    visit("finishFirstTask", self.finishFirstTask);
    visit("unlockPro", self.unlockPro);
    visit("curTaskTopLv", self.curTaskTopLv);
    visit("roundProgressDelta", self.roundProgressDelta);
    visit("taskProgressDelta", self.taskProgressDelta);
    visit("preRoundTaskProgress", self.preRoundTaskProgress);
    visit("factor", self.factor);
  }
};

// The daily challenge's state.
struct ChallengeRef {
  int32_t formShowDays = 0;  // day of the last challenge pop-up
  bool isTeach = false;
  std::optional<std::set<int32_t>> finishLevelId;  // finished challenge levels; none until first saved
  std::vector<int32_t> videoOverId;                // challenge levels unlocked by a rewarded video

  bool operator==(const ChallengeRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("formShowDays", self.formShowDays);
    visit("isTeach", self.isTeach);
    visit("finishLevelId", self.finishLevelId);
    visit("videoOverId", self.videoOverId);
  }
};

// Lifetime counters.
struct GameRecordRef {
  int32_t enterGameTimes = 0;  // launches
  int32_t payTimes = 0;        // successful purchases
  int32_t payment = 0;         // sum of the bought packs' prices
  int32_t fullCount = 0;       // interstitials closed

  bool operator==(const GameRecordRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("enterGameTimes", self.enterGameTimes);
    visit("payTimes", self.payTimes);
    visit("payment", self.payment);
    visit("fullCount", self.fullCount);
  }
};

// Counters of the current day.
struct DailyDataRef {
  int32_t passlevelCount = 0;  // levels passed today

  bool operator==(const DailyDataRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("passlevelCount", self.passlevelCount);
  }
};

// The new-version pop-up's counter of the current day.
struct RemoteRef {
  int32_t updateFormShowTimes = 0;

  bool operator==(const RemoteRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("updateFormShowTimes", self.updateFormShowTimes);
  }
};

// The saved player record: progress, stars, items, settings, one-time flags and the features'
// sub-records, with the values of a fresh record. Strings that may be unset are optional, so an
// unset one and an empty one stay apart through a save.
struct UserRef {
  int32_t topLevelId = 1;  // highest unlocked normal level (the next one to play)
  bool isNewPlayer = false;
  bool isFirstTimeEnterPreDirect = true;
  std::optional<std::string> nickName;
  int32_t colorBlindMode = 0;  // index into each colour's sprite variants
  bool isMusicCanPlay = true;
  bool isSoundCanPlay = true;
  float musicVolume = 1;
  float soundVolume = 1;
  bool isShake = true;
  bool isNotice = true;
  int32_t lastMaxLv = 0;  // level count the player was last told about
  bool isFirstPurchase = false;
  bool isRemoveAds = false;
  int32_t version = 0;
  bool isRateUs = false;
  std::string googleID;  // games-account id, written once
  bool isFirstFail = false;
  bool isRankTeach = false;
  std::map<int32_t, int32_t> scores;  // best score by level id
  std::map<int32_t, int32_t> stars;   // best stars (0..3) by level id
  std::map<ItemType, int32_t> items;
  std::map<FormType, bool> firstPopForm;
  double lastDay = 0;  // local day number of the last launch
  bool isNormalGet = false;
  int32_t proIdx = 0;
  double nextTime = 0;
  DailyTaskRef dailyTaskRef;
  ChallengeRef challengeRef;
  GameRecordRef gameRecordRef;
  DailyDataRef dailyDataRef;
  RemoteRef remoteRef;
  DrillRef drillRef;
  CardRef cardRef;
  std::optional<std::string> fastRaceJsonStr;  // the race's state as JSON text

  bool operator==(const UserRef&) const = default;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("topLevelId", self.topLevelId);
    visit("isNewPlayer", self.isNewPlayer);
    visit("isFirstTimeEnterPreDirect", self.isFirstTimeEnterPreDirect);
    visit("nickName", self.nickName);
    visit("colorBlindMode", self.colorBlindMode);
    visit("isMusicCanPlay", self.isMusicCanPlay);
    visit("isSoundCanPlay", self.isSoundCanPlay);
    visit("musicVolume", self.musicVolume);
    visit("soundVolume", self.soundVolume);
    visit("isShake", self.isShake);
    visit("isNotice", self.isNotice);
    visit("lastMaxLv", self.lastMaxLv);
    visit("isFirstPurchase", self.isFirstPurchase);
    visit("isRemoveAds", self.isRemoveAds);
    visit("version", self.version);
    visit("isRateUs", self.isRateUs);
    visit("googleID", self.googleID);
    visit("isFirstFail", self.isFirstFail);
    visit("isRankTeach", self.isRankTeach);
    visit("scores", self.scores);
    visit("stars", self.stars);
    visit("items", self.items);
    visit("firstPopForm", self.firstPopForm);
    visit("lastDay", self.lastDay);
    visit("isNormalGet", self.isNormalGet);
    visit("proIdx", self.proIdx);
    visit("nextTime", self.nextTime);
    visit("dailyTaskRef", self.dailyTaskRef);
    visit("challengeRef", self.challengeRef);
    visit("gameRecordRef", self.gameRecordRef);
    visit("dailyDataRef", self.dailyDataRef);
    visit("remoteRef", self.remoteRef);
    visit("drillRef", self.drillRef);
    visit("cardRef", self.cardRef);
    visit("fastRaceJsonStr", self.fastRaceJsonStr);
  }
};

}  // namespace qb
