#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/Http.h"
#include "events/ItemPairs.h"
#include "events/SeamInstall.h"
#include "events/leaderboard/LeaderboardScreens.h"
#include "events/leaderboard/LeaderBoardData.h"
#include "events/leaderboard/RoundRobinData.h"
#include "foundation/Singleton.h"
#include "services/seams/ILeaderboardSystem.h"

namespace qb {

// The game's client of the leaderboard on the game server: the monthly rankings of all players
// (the world board) and of the player's country (the local board), and the weekly round-robin
// race in a group the server forms. Nothing is saved: boards, points and flags are fetched again
// in every run. Requests are form POSTs with a 5 s time-out, one busy flag per kind; their
// callbacks run on the main thread.
class LeaderboardSystem : public Singleton<LeaderboardSystem>, public ILeaderboardSystem {
 public:
  enum class RequestCommand { RegistUserData = 0, PullRankData = 1, PullCountryRankData = 2, PostRankData = 3 };
  enum class LeaderBoradType { eGlobleOrActivities = 0, eMonth = 1 };
  using Callback = std::function<void(bool success, const std::string& text)>;
  // The boards open above this top level.
  static constexpr int32_t kClosedUpToLevel = 44;
  static constexpr const char* kNoCountry = "WW";

  // Start-up: the ids from the SDK, the names, the country lookup.
  void Load();
  void InitNames();
  void PullCountryCode();
  bool LeaderboardOpen() const;
  bool GetIsShowTeach(int32_t lvl) const;
  std::string GetCountryCode() const override { return _countryCode; }

  // Monthly boards.
  void UpdateUserInfo();
  void RegisterUserInfo();
  void PushLeaderBoard();
  void PullGlobalInfo();
  void PullLocalInfo();
  void PullLeaderBoardData(bool country);
  // The score: top level in the upper 16 bits, the total stars in the lower.
  int32_t DataToPost() const;
  // The period text of the requests' type field.
  static std::string GetExData(LeaderBoradType type);
  // The game server's "/api" address of a command; none without a usable game server.
  static std::optional<std::string> GetUrl(int cmd);
  const std::optional<LeaderBoardData>& GetAllInfo() const { return _allInfo; }
  const std::optional<LeaderBoardData>& GetCountryUserInfo() const { return _countryInfo; }
  // A made-up name for another player, the same for one uid in every run. Leaves the shared
  // generator seeded from the uid for the draw of the avatar frame that follows.
  std::string GetUserNameByUID(const std::string& uid) const;
  const std::vector<std::string>& GetNames() const { return _names; }

  void RegisterUserInfoData(Callback callback);
  void PullLeaderBoardGlobalData(Callback callback);
  void PullLeaderBoardLocalData(Callback callback);
  void PushLeaderBoardData(Callback callback);

  // Weekly race.
  bool IsRoundRobinOpen() const { return LeaderboardOpen(); }
  bool IsGetRankData() const { return roundRobinData && !roundRobinData->data.empty(); }
  void PullRoundRobinData();
  void PushRoundRobinData();
  void NextRoundRobinData(std::function<void(bool)> callback);
  void AddRankScore(int points) override;
  int GetRemainingTime() const override;
  const std::optional<RoundRobinData>& GetRoundRobinData() const { return roundRobinData; }
  int GetSelfRank() const { return _selfRank; }
  int GetScore() const { return _score; }
  // The reward of the player's place; empty without the player's row. Pairs of an unknown item
  // or a count below 1 are left out.
  ItemPairs GetAward() const;
  bool IsCanGetRoundRobinReward() const;
  void InitAddInfo();

  int MyBoardSpriteId = -1;
  bool IsShowRedPoint = true;
  bool IsInTeach = false;

 private:
  // One POST to the game server: refused as busy (when refuseWhenBusy and the flag is set)
  // through the callback; the flag is set while it runs and cleared after the callback.
  struct Exchange {
    std::optional<std::string> address;  // none without a usable game server
    engine::Http::Fields fields;
    bool LeaderboardSystem::*busy;
    bool refuseWhenBusy = true;
    std::string busyMessage;
    Callback done;
  };
  engine::Routine Send(Exchange exchange);
  engine::Routine CountryLookup();
  engine::Routine ContinueTeach();
  void OnBoardReply(bool country, bool success, const std::string& text);
  // The fetch's reply: the group kept and shown, the tutorial continued.
  void OnPulledGroup(const std::string& text);
  // The group of a reply, none when it is not a group (logged).
  static std::optional<RoundRobinData> ReadGroup(const std::string& text);
  void KeepGroup(RoundRobinData group);
  void OnPushFailed(const std::string& error);
  const RoundRobinData::Data* SelfRow() const;
  engine::Http::Fields Common() const;
  static int64_t SecondsSinceStart();
  static void LogFailure(const std::string& message);

  // Monthly.
  std::string _countryCode = kNoCountry;
  bool _countryCodeInit = false;
  bool isPullCountryEnd = true;
  std::string uuid;
  std::string appid;
  std::vector<std::string> _names;
  bool _isRegist = false;
  bool _isGlobalPull = false;
  bool _isLocalPull = false;
  bool _isPush = false;
  bool _hasRegistUser = false;
  int32_t _oldScore = 0;
  std::optional<LeaderBoardData> _allInfo;
  std::optional<LeaderBoardData> _countryInfo;

  // Weekly.
  std::optional<RoundRobinData> roundRobinData;
  bool _isRoundRobinPull = false;
  int _score = 0;
  int _scoreIncre = 0;
  int _selfRank = 0;
  int64_t _roundRobinLastTime = 0;
  SeamInstall<ILeaderboardSystem> seam_{this};
  LeaderboardScreens screens_{*this};
};

}  // namespace qb
