#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "events/ItemPairs.h"
#include "events/SeamInstall.h"
#include "events/race/UnicornScreens.h"
#include "events/race/UnicornDataRef.h"
#include "foundation/Singleton.h"
#include "services/seams/IUnicornSystem.h"

namespace qb {

struct UnicornDataInfo;

// The five-player race: the player ("You") and four bots race to pass a number of new levels
// first. The game server announces the season (when, from which level, how many levels, how
// often the race window pops up, the rewards by place, the time left); the race itself runs on
// the device: bots advance by chance over real time, one shadows the player. The race's state
// is the JSON text of UnicornDataRef in the player record.
class UnicornSystem : public Singleton<UnicornSystem>, public IUnicornSystem {
 public:
  static constexpr int MEMBER_COUNT = 5;
  static constexpr const char* kSelfName = "You";
  // A bot whose clock was set under this many seconds ago gets no head start yet.
  static constexpr int64_t kHeadStartAfterSeconds = 60;

  // Start-up: takes the saved race from the player record, then asks for the season.
  void Load();
  // The names bots are given (Load reads them from the resource "name").
  void SetNames(std::vector<std::string> names) { _names = std::move(names); }
  void InitConfigData(bool isRefresh);
  // The season request's handler.
  void ApplySeasonReply(const std::string& text, bool isRefresh);

  // Queries.
  bool IsUnicornOpen() const;
  int64_t GetUnicornTimeLong() const;
  // "hh:mm:ss" (hours not wrapped at 24); "" when no time is left.
  std::string GetUnicornTime() const;
  // The race window is due on the home page after a new level (isUnlockNew).
  bool UnicornProgressFormShow(bool isUnlockNew) const;
  // The season's opening pop-up is due: the race is open and was neither opened nor played.
  bool UnicornOpenFormShow() const;
  // With sort, orders the racers by score (equal scores keep their order); with save also
  // numbers the places 1 to 5 and saves. Copies of the racers.
  std::vector<UnicornMember> GetUniMemberVec(bool sort, bool save);
  // Orders the racers (finishers by their finish time) and answers the named racer's place
  // (1-based, 0 when absent); with issave numbers the places and saves.
  int GetRankingAndSave(const std::string& name, bool issave);
  int GetRankingWithoutSave(const std::string& name) { return GetRankingAndSave(name, false); }
  // The reward of a 0-based place; empty when the season has none for it.
  ItemPairs GetUniRankRewardCnt(int rank) const;

  // Changes.
  void Join();
  // Bot progress over the time since their last tick; runs when the race window opens.
  void AddAIScore();
  // The head start at the second opening; false (nothing saved) when a racer was ticked less
  // than a minute ago.
  bool AddAIScoreTwiceOpen();
  // The player's progress after a win that raised the top level to unlockLv.
  void AddScore(int32_t unlockLv) override;
  void SetAIFinish(const std::string& memberName);
  // The player reached the goal: the next race counts from this one's target; saves.
  void SetNextUnicorn();
  void SetSeasonId(int32_t id) { _unicornDataRef._seadonId = id; }
  void SetIncreCnt(int32_t n) { FastIncre = n; }

  // IUnicornSystem.
  int32_t UnlockLevel() const override { return _unlockLevel; }
  int32_t GoalLevel() const override { return _goalLevel; }
  void ResetData() override { _unicornDataRef.Reset(); }
  void SetUniStartLevel(int32_t lv) override { _unicornDataRef._startLevel = lv; }
  void SetTargetLevel(int32_t lv) override { _unicornDataRef._targetLevel = lv; }
  void SetUniOpenTime(int32_t times) override { _unicornDataRef._openTimes = times; }
  void SetPlayTimes(int32_t times) override { _unicornDataRef._playTimes = times; }
  void SetSelfScore(int32_t score) override { _unicornDataRef._selfScore = score; }
  void SaveData(bool isSave) override { _unicornDataRef.Save(isSave); }

  int32_t GetTargetLevel() const { return _unicornDataRef._targetLevel; }
  int32_t GetStartLevel() const { return _unicornDataRef._startLevel; }
  int32_t GetPlayTimes() const { return _unicornDataRef._playTimes; }
  int32_t GetOpenTimes() const { return _unicornDataRef._openTimes; }
  int32_t GetSelfScore() const { return _unicornDataRef._selfScore; }
  int32_t GetSeasonId() const { return _unicornDataRef._seadonId; }
  int32_t GetShowLevel() const { return _showLevel; }
  bool IsShowUni() const { return _isShowUni; }
  bool IsPullSucces() const { return isPullSucces; }
  int32_t GetIncreCnt() const { return FastIncre; }
  const UnicornDataRef& GetData() const { return _unicornDataRef; }
  UnicornDataRef& GetData() { return _unicornDataRef; }

  // Unix seconds now, from the device clock.
  static int64_t Current();

 private:
  void ApplySeason(const UnicornDataInfo& season);
  void RestoreProfiles();
  // A bot name not given yet: drawn among the unused names of the list, else numbered.
  std::string DrawName(const std::vector<std::string>& given) const;
  // One bot's ticks over the time since its last one.
  void Tick(UnicornMember& bot, int64_t now) const;
  void MarkFinished(UnicornMember& member, int64_t now) const;
  static int32_t TopLevel();

  int32_t FastIncre = 0;
  bool _isShowUni = false;
  int64_t _startTime = 0;
  int64_t _durationTime = 0;
  int32_t _unlockLevel = 0;
  int32_t _goalLevel = 0;
  int32_t _showLevel = 0;
  std::map<int, ItemPairs> _rewards;
  bool isPullSucces = false;
  UnicornDataRef _unicornDataRef;
  std::vector<std::string> _names;
  SeamInstall<IUnicornSystem> seam_{this};
  UnicornScreens screens_{*this};
};

}  // namespace qb
