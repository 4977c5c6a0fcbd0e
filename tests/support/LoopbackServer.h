#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

// One request as the server received it.
struct RecordedRequest {
  std::string method;
  std::string path;
  std::string contentType;  // the header's value, "" when none was sent
  std::string body;         // the raw body, byte for byte
  // A form body's fields in the order sent, percent-decoded ('+' as a space); empty for other
  // bodies.
  std::vector<std::pair<std::string, std::string>> fields;

  // The first field of that name, none when absent.
  std::optional<std::string> Field(const std::string& name) const;
};

// What an endpoint does instead of its normal reply.
enum class Fault {
  None,
  Delay,          // answers only after the delay (longer than every client time-out)
  Status500,      // status 500 with a short text body
  Garbage,        // status 200 with a body that is not JSON
  TruncatedJson,  // status 200 with the first half of the normal reply
};

// The game's servers on 127.0.0.1, for tests and for playing by hand: the cloud save (copies
// kept per uid), the two event configurations (fixture replies), the level statistics, the gift
// codes and a probe page. Every request is recorded; each endpoint can be told to fail. The server runs on
// threads of its own from Start to Stop; every method may be called from any thread.
class LoopbackServer {
 public:
  static constexpr const char* kGetUserData = "/api/cloud/getUserData";
  static constexpr const char* kSetUserData = "/api/cloud/setUserData";
  static constexpr const char* kFiveManRace = "/api/campaign/getCampaignFiveManRace";
  static constexpr const char* kMining = "/api/campaign/getCampaignMining";
  static constexpr const char* kLevelStatistics = "/api/Dot/LevelCountUseLevelInfo";
  static constexpr const char* kProbe = "/probe";
  // The monthly rankings: register, a board (the world's, or a country's with "country"), the
  // score upload.
  static constexpr const char* kRankRegister = "/api/rank/setUserInfo";
  static constexpr const char* kRankBoard = "/api/rank/getUserRakInfo";
  static constexpr const char* kRankUpload = "/api/rank/setRaktype";
  // The weekly round-robin race: the player's group, the points upload, the next week's group.
  static constexpr const char* kGroupPull = "/api/Roundrobin/pullRoundRobinData";
  static constexpr const char* kGroupPush = "/api/Roundrobin/pushRoundRobinData";
  static constexpr const char* kGroupNext = "/api/Roundrobin/nextRoundRobin";
  // An IP-geolocation page (GET): {"status": "success", "countryCode": ...}.
  static constexpr const char* kGeolocation = "/geo/json";
  // Rows of a weekly group besides the players who joined it.
  static constexpr int kGroupBots = 19;
  static constexpr int kWeekSeconds = 7 * 24 * 3600;
  static constexpr const char* kRedeemCode = "/api/redcode/authRedCode";
  // Gift codes: the valid one grants 100 coins and a vortex ball once per uid (then it is used),
  // the used one never grants, the demo one grants 500 coins every time; others are invalid.
  static constexpr const char* kValidCode = "GIFT100";
  static constexpr const char* kUsedCode = "USED100";
  static constexpr const char* kDemoCode = "QUORBEL";
  // The game server's base address itself also answers a POST (the default event kind).
  static constexpr const char* kBase = "/";

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Binds 127.0.0.1 (port 0: any free port) and serves until Stop; false when the port is taken.
  bool Start(int port = 0);
  void Stop();
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>", the base of every endpoint.
  std::string BaseUrl() const;
  std::string Url(const std::string& path) const { return BaseUrl() + path; }
  // A port on 127.0.0.1 where nothing listens, and a base address there.
  static int ClosedPort();
  static std::string ClosedPortUrl();

  // Fault injection per endpoint path; None restores the normal reply (or the schedule's).
  void SetFault(const std::string& path, Fault fault);
  // Every endpoint without a fault of its own answers its n-th request from now on with the n-th
  // fault of the schedule, and the last one after that (say a time-out, then a 500, then
  // garbage for good); an empty schedule puts the normal replies back.
  void SetFaultSchedule(std::vector<Fault> schedule);
  // A schedule from its text form, names separated by commas: "delay", "500", "garbage",
  // "truncated", "none"; none when a name is unknown.
  static std::optional<std::vector<Fault>> ParseFaults(const std::string& text);
  // How long a delayed reply waits (Stop releases it at once).
  void SetDelaySeconds(double seconds);
  // A fixed reply body (status 200) in place of an endpoint's own answer; none restores it. The
  // event configurations, the probe page and the base address answer their fixtures this way.
  void SetReply(const std::string& path, std::optional<std::string> body);
  // The cloud copy kept for a uid (the "udata" text last stored), none when there is none.
  std::optional<std::string> CloudCopy(const std::string& uid) const;
  void SetCloudCopy(const std::string& uid, std::string udata);

  // The monthly score stored for a uid, none before its first upload.
  std::optional<int64_t> RankScore(const std::string& uid) const;
  // The country code the geolocation page answers.
  void SetCountryCode(std::string code);
  // Seconds left in the running week as the next reply says (0 ends the week: the next-group
  // request then starts a new week of kWeekSeconds).
  void SetWeekSeconds(int seconds);
  // The weekly points held for a uid, none when it is in no group.
  std::optional<int> GroupPoints(const std::string& uid) const;

  // Called on the server's threads with each request as it arrives (the manual server prints
  // them); set it before Start.
  void SetRequestListener(std::function<void(const RecordedRequest&)> listener) { listener_ = std::move(listener); }

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
  void ClearRequests();

  // The fixture replies of the two event configurations, in the servers' shapes.
  static std::string RaceReply();
  static std::string MiningReply();

 private:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };
  void Route(const std::string& method, const std::string& path, Answer (LoopbackServer::*answer)(const RecordedRequest&));
  Answer Serve(const RecordedRequest& request, Answer (LoopbackServer::*answer)(const RecordedRequest&));
  Answer GetUserData(const RecordedRequest& request);
  Answer SetUserData(const RecordedRequest& request);
  // An endpoint that answers only with the reply set for it.
  Answer FixedReply(const RecordedRequest& request);
  Answer Acknowledge(const RecordedRequest& request);
  Answer RankRegister(const RecordedRequest& request);
  Answer RankBoard(const RecordedRequest& request);
  Answer RankUpload(const RecordedRequest& request);
  Answer GroupPull(const RecordedRequest& request);
  Answer GroupPush(const RecordedRequest& request);
  Answer GroupNext(const RecordedRequest& request);
  Answer Geolocation(const RecordedRequest& request);
  // The week's group reply, rows by points (the caller holds the lock).
  std::string GroupReply() const;
  void NewWeek();
  Answer RedeemCode(const RecordedRequest& request);
  void WaitOutDelay();

  std::function<void(const RecordedRequest&)> listener_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  double delaySeconds_ = 12;
  std::map<std::string, Fault> faults_;
  std::vector<Fault> schedule_;
  std::map<std::string, size_t> scheduled_;  // requests per path under the schedule
  std::map<std::string, std::string> replies_;
  std::map<std::string, std::string> copies_;
  std::set<std::string> redeemed_;  // uids that used the valid code
  std::vector<RecordedRequest> requests_;

  struct RankEntry {
    int64_t score = 0;
    std::string uinfo;  // the JSON text the player sent
  };
  std::map<std::string, RankEntry> ranks_;
  std::string countryCode_ = "DE";
  // The weekly group as (uid, points) in joining order, and the seconds its week has left.
  std::vector<std::pair<std::string, int>> group_;
  int weekSeconds_ = kWeekSeconds;
  int week_ = 0;
};

// Percent-decodes one form name or value ('+' is a space); a broken escape stays as it is.
std::string DecodeFormText(const std::string& text);
// The fields of an "a=1&b=2" body in order.
std::vector<std::pair<std::string, std::string>> ParseFormBody(const std::string& body);

}  // namespace testsupport
