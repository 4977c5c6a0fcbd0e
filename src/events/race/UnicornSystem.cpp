/*
 * Runs the race on the device within a season that the server announces. Load restores the saved
 * race and requests the season; ApplySeason then sets the limits and ties the race's levels to the
 * player's top level. Join fills in the racers, AddScore moves the player and the shadow bot after
 * a win, AddAIScore moves the other bots by elapsed time, and SetNextUnicorn carries the levels
 * over to the next race. These steps share _unicornDataRef and store it in the player record once
 * they have changed it.
 */
#include "events/race/UnicornSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/pack/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "events/NameList.h"
#include "events/SeasonReply.h"
#include "events/race/UnicornData.h"
#include "foundation/TimeUtil.h"
#include "services/analytics/CollectData.h"
#include "services/net/ActivityConfig.h"
#include "services/net/NetworkLogic.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDUnicornData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
std::shared_ptr<RDUnicornData> Profiles() {
  RunDataManager* tables = RunDataManager::GetInstance();
  return tables ? tables->GetRunDataAsset<RDUnicornData>() : nullptr;
}

// Racer x goes before racer y: a higher score, or with equal scores both finished and x first.
bool RanksBefore(const UnicornMember& x, const UnicornMember& y) {
  if (x.score != y.score) return x.score > y.score;
  // An unfinished racer has endTime 0, which would otherwise count as the earliest finish.
  return x.endTime != 0 && y.endTime != 0 && x.endTime < y.endTime;
}
}  // namespace

int64_t UnicornSystem::Current() { return TimeUtil::CurrentTimeSecond(); }

int32_t UnicornSystem::TopLevel() {
  UserManager* user = UserManager::GetInstance();
  return user ? user->GetTopLevelId() : 0;
}

void UnicornSystem::Load() {
  UserManager* user = UserManager::GetInstance();
  std::string text = user && user->user.fastRaceJsonStr ? *user->user.fastRaceJsonStr : std::string();
  if (std::optional<UnicornDataRef> saved = UnicornDataRef::Load(text)) _unicornDataRef = std::move(*saved);
  _names = NameList::Load();
  // The saved race must be in place first, because ApplySeason compares its _seadonId with the
  // reply's.
  InitConfigData(false);
}

void UnicornSystem::InitConfigData(bool isRefresh) {
  // The handler looks the race up again instead of capturing it, so a reply that comes after the
  // race is gone does nothing.
  SeasonReply::Request(ActivityConfig::UrlType::eUnicorn, isPullSucces, [isRefresh](const std::string& text) {
    if (UnicornSystem* race = UnicornSystem::GetInstance()) race->ApplySeasonReply(text, isRefresh);
  });
}

void UnicornSystem::ApplySeasonReply(const std::string& text, bool isRefresh) {
  // Set before the text is read: it tells that a reply came, even one that holds no season.
  isPullSucces = true;
  std::optional<UnicornDataInfo> season = UnicornData::Read(text);
  if (!season) return;
  ApplySeason(*season);
  if (isRefresh) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
}

void UnicornSystem::ApplySeason(const UnicornDataInfo& season) {
  _isShowUni = true;
  // The countdown runs on the time since start-up, so changing the device clock does not alter the
  // time left.
  _startTime = static_cast<int64_t>(engine::Time::realtimeSinceStartup());
  _durationTime = season.ttl;
  _unlockLevel = season.start_level;
  _goalLevel = season.complete_level;
  _showLevel = season.popup_interval;
  _rewards.clear();
  for (size_t k = 0; k < season.rewards.size(); ++k) _rewards[static_cast<int>(k)] = season.rewards[k];
  RestoreProfiles();
  UnicornDataRef& race = _unicornDataRef;
  int32_t top = TopLevel();
  if (season.id == race._seadonId) {
    // The same season after a restart: the stored score holds, the anchors follow the top level.
    race._startLevel = top - race._selfScore;
    // With 4 levels passed, a goal of 10 and top level 57, the race starts at 53 and ends at 63.
    race._targetLevel = top + _goalLevel - race._selfScore;
    return;
  }
  race._seadonId = season.id;
  race._startLevel = top;
  race._targetLevel = top + _goalLevel;
  race._playTimes = race._openTimes = race._selfScore = 0;
  race.Save(true);
}

void UnicornSystem::RestoreProfiles() {
  std::shared_ptr<RDUnicornData> table = Profiles();
  for (UnicornMember& member : _unicornDataRef._memberVec)
    member.ai = table ? table->getTeamAIByIndex(member.aiLevel) : UnicornAI{};
}

int64_t UnicornSystem::GetUnicornTimeLong() const {
  int64_t now = static_cast<int64_t>(engine::Time::realtimeSinceStartup());
  return std::max<int64_t>(0, _durationTime + _startTime - now);
}

std::string UnicornSystem::GetUnicornTime() const {
  int64_t left = GetUnicornTimeLong();
  if (left <= 0) return "";
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

// A race not opened yet also needs _goalLevel more levels in the game. An opened one has
// _openTimes above 0 and may go on near the last level.
bool UnicornSystem::IsUnicornOpen() const {
  int32_t top = TopLevel();
  return !GetUnicornTime().empty() && top >= _unlockLevel && _isShowUni &&
         (LevelManager::MAX_LEVEL_COUNT >= top + _goalLevel || _unicornDataRef._openTimes != 0);
}

bool UnicornSystem::UnicornProgressFormShow(bool isUnlockNew) const {
  if (!IsUnicornOpen()) return false;
  const UnicornDataRef& race = _unicornDataRef;
  int32_t top = TopLevel();
  if (!isUnlockNew || race._startLevel == 0 || top < race._startLevel) return false;
  // With start level 50 and an interval of 3 the window is due at 50, 53 and 56; a first-time pass
  // makes it due in between as well.
  int32_t passed = top - race._startLevel;
  // An interval of 0 counts the levels themselves: due only at the start level.
  int32_t remainder = _showLevel == 0 ? passed : passed % _showLevel;
  return remainder == 0 || LevelManager::GetInstance().FirstPassLevel == FirstPassType::eFirstTime;
}

bool UnicornSystem::UnicornOpenFormShow() const {
  return _unicornDataRef._openTimes == 0 && _unicornDataRef._playTimes == 0 && IsUnicornOpen();
}

// A race to 63 with a goal of 10 is followed by one from 63 to 73. The raised _playTimes makes
// Join keep these levels instead of starting from the top level.
void UnicornSystem::SetNextUnicorn() {
  UnicornDataRef& race = _unicornDataRef;
  race._startLevel = race._targetLevel;
  race._targetLevel += _goalLevel;
  ++race._playTimes;
  race._openTimes = 0;
  race.Save(true);
}

// Finish times do not count here, unlike in GetRankingAndSave, so racers level at the goal may
// come out in another order. The stored racers are reordered even without save, and save does
// nothing without sort.
std::vector<UnicornMember> UnicornSystem::GetUniMemberVec(bool sort, bool save) {
  std::vector<UnicornMember>& members = _unicornDataRef._memberVec;
  if (sort) {
    std::stable_sort(members.begin(), members.end(),
                     [](const UnicornMember& x, const UnicornMember& y) { return x.score > y.score; });
    if (save) {
      for (size_t i = 0; i < members.size(); ++i) members[i].ranking = static_cast<int32_t>(i) + 1;
      _unicornDataRef.Save(true);
    }
  }
  return members;
}

int UnicornSystem::GetRankingAndSave(const std::string& name, bool issave) {
  std::vector<UnicornMember>& members = _unicornDataRef._memberVec;
  // An insertion sort: the order is not a strict weak one (unfinished racers of equal score
  // compare with nobody), and it must keep their previous order.
  for (size_t i = 1; i < members.size(); ++i) {
    UnicornMember moving = std::move(members[i]);
    size_t j = i;
    // RanksBefore is false for a tie, so a racer stops behind its equals. Scores of 10 finished at
    // 200, 10 finished at 100 and 7 become 10 at 100, 10 at 200, 7.
    for (; j > 0 && RanksBefore(moving, members[j - 1]); --j) members[j] = std::move(members[j - 1]);
    members[j] = std::move(moving);
  }
  int place = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    if (issave) members[i].ranking = static_cast<int32_t>(i) + 1;
    if (place == 0 && members[i].name == name) place = static_cast<int>(i) + 1;
  }
  if (issave) _unicornDataRef.Save(true);
  return place;
}

// The key is one below the place GetRankingAndSave returns: first place reads key 0, and a racer
// not found would read -1, which has no reward.
ItemPairs UnicornSystem::GetUniRankRewardCnt(int rank) const {
  auto found = _rewards.find(rank);
  return found != _rewards.end() ? found->second : ItemPairs{};
}

std::string UnicornSystem::DrawName(const std::vector<std::string>& given) const {
  auto isGiven = [&given](const std::string& name) {
    return std::find(given.begin(), given.end(), name) != given.end();
  };
  std::vector<const std::string*> unused;
  for (const std::string& name : _names)
    if (!name.empty() && !isGiven(name) &&
        std::none_of(unused.begin(), unused.end(), [&name](const std::string* u) { return *u == name; }))
      unused.push_back(&name);
  if (!unused.empty()) return *unused[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(unused.size())))];
  // Every listed name is taken: rows are found by name, so a number keeps them apart.
  std::string stem = "Player";
  for (const std::string& name : _names)
    if (!name.empty()) {
      stem = name;
      break;
    }
  for (int n = 2;; ++n) {
    std::string numbered = fmt::format("{} {}", stem, n);
    if (!isGiven(numbered)) return numbered;
  }
}

void UnicornSystem::Join() {
  UnicornDataRef& race = _unicornDataRef;
  race._memberVec.clear();
  std::shared_ptr<RDUnicornData> table = Profiles();
  // Range leaves out its upper bound, so the shadow gets a slot from 1 to 4, never the player's 0.
  int shadow = engine::Random::Range(1, MEMBER_COUNT);
  int stage = std::min(2, race._playTimes);
  int64_t now = Current();
  // The player's name counts as given, because the score steps tell the player from the bots by
  // name.
  std::vector<std::string> given{kSelfName};
  for (int i = 0; i < MEMBER_COUNT; ++i) {
    UnicornMember member;
    member.ai = table ? table->getTeamAIByWeight(stage) : UnicornAI{};
    member.aiLevel = member.ai.aiLevel;
    member.isRankUser = i == shadow;
    member.lastTime = now;
    member.ranking = i + 1;
    if (i > 0) {
      member.name = DrawName(given);
      given.push_back(member.name);
    }
    race._memberVec.push_back(std::move(member));
  }
  UnicornMember& self = race._memberVec.front();
  self.ai = table ? table->getTeamAIByIndex(0) : UnicornAI{};
  self.name = kSelfName;
  self.aiLevel = self.ai.aiLevel;
  self.score = 0;
  self.ranking = 1;
  // Later races keep the levels from SetNextUnicorn, so levels passed between two races still
  // count.
  if (race._playTimes == 0) {
    int32_t top = TopLevel();
    race._startLevel = top;
    race._targetLevel = top + _goalLevel;
    race._openTimes = 0;
  }
  race._selfScore = 0;
  race.Save(true);
}

// Equality is enough because the score steps cap at _goalLevel. endTime is the time of the call
// that applied the score, not of the single tick, and is set once.
void UnicornSystem::MarkFinished(UnicornMember& member, int64_t now) const {
  if (member.score == _goalLevel && member.endTime == 0) member.endTime = now;
}

void UnicornSystem::Tick(UnicornMember& bot, int64_t now) const {
  if (bot.lastTime == 0) {
    bot.lastTime = now;
    return;
  }
  int64_t step = static_cast<int64_t>(bot.ai.updatetime) * 60;
  // A clock set back gives no ticks (and does not move the bot's clock back with it).
  int64_t ticks = step > 0 ? std::max<int64_t>(0, (now - bot.lastTime) / step) : 0;
  for (int64_t t = 0; t < ticks; ++t) {
    bot.isUpdate = false;
    // The draw is 1 to 99, so a dailyPR of 100 scores on every tick and one of 1 on none; the gain
    // runs from min to max inclusive.
    if (engine::Random::Range(1, 100) < bot.ai.dailyPR)
      bot.score = std::min(bot.score + engine::Random::Range(bot.ai.min, bot.ai.max + 1), _goalLevel);
    bot.isUpdate = true;
  }
  MarkFinished(bot, now);
  // Moves on by whole ticks so that the rest counts next time: with a step of 300 s and 700 s
  // passed, two ticks apply and 100 s carry over.
  bot.lastTime += ticks * step;
}

void UnicornSystem::AddAIScore() {
  if (!IsUnicornOpen() || _unicornDataRef._memberVec.empty()) return;
  // The shadow is left out because AddScore moves it along with the player.
  for (UnicornMember& member : _unicornDataRef._memberVec)
    if (member.name != kSelfName && !member.isRankUser) Tick(member, Current());
  _unicornDataRef.Save(true);
}

bool UnicornSystem::AddAIScoreTwiceOpen() {
  if (_unicornDataRef._openTimes != 1 || !IsUnicornOpen() || _unicornDataRef._memberVec.empty()) return false;
  int64_t now = Current();
  for (UnicornMember& member : _unicornDataRef._memberVec) {
    if (now - member.lastTime < kHeadStartAfterSeconds) return false;
    if (member.name != kSelfName && !member.isRankUser && member.score == 0)
      member.score = std::min(engine::Random::Range(1, 5), _goalLevel);
  }
  _unicornDataRef.Save(true);
  return true;
}

void UnicornSystem::AddScore(int32_t unlockLv) {
  UnicornDataRef& race = _unicornDataRef;
  // A win without a network is not counted now, but the score comes from the absolute level, so
  // the next counted win makes it up.
  if (!IsUnicornOpen() || race._targetLevel <= 0 || !NetworkLogic::IsNetwork()) return;
  int64_t now = Current();
  for (UnicornMember& member : race._memberVec) {
    if (member.name == kSelfName) {
      if (member.score == 0) CollectData::TrackFastrace(fmt::format("finish_maxlv,{}", TopLevel() - 1));
      // With target 63, goal 10 and unlockLv 57 the score is 57 + 10 - 63 = 4.
      member.score = std::min(unlockLv + _goalLevel - race._targetLevel, _goalLevel);
      FastIncre = 1;
      race._selfScore = member.score;
    } else if (member.isRankUser) {
      // The shadow keeps within 90 % to 101 % of the player's score.
      int64_t b = engine::Random::Range(race._selfScore * 90, race._selfScore * 101 + 1);
      // For a player score of 10, b runs from 900 to 1010 and gives 9 or 10; the max keeps the
      // shadow from falling back.
      member.score = std::min(std::max<int32_t>(member.score, static_cast<int32_t>(b / 100)), _goalLevel);
    } else {
      continue;
    }
    MarkFinished(member, now);
  }
  race.Save(true);
}

void UnicornSystem::SetAIFinish(const std::string& memberName) {
  for (UnicornMember& member : _unicornDataRef._memberVec)
    if (member.name == memberName) member.isFinish = true;
  _unicornDataRef.Save(true);
}

}  // namespace qb
