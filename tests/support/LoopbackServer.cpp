#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace testsupport {

namespace {

// The -1 for a non-digit lets DecodeFormText tell a real escape from a stray percent sign.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An ordered_json keeps the keys in the order written here, so "status" comes before "msg" in the
// text.
std::string Reply(int status, const std::string& msg) {
  return nlohmann::ordered_json{{"status", status}, {"msg", msg}}.dump();
}

// A prefix match, so a value with parameters after it, such as "; charset=utf-8", still counts as
// a form.
bool IsForm(const std::string& contentType) {
  return contentType.rfind("application/x-www-form-urlencoded", 0) == 0;
}

}  // namespace

// Works in one pass over the text: "a%20b+c" becomes "a b c", while "%zz" or a "%2" at the very
// end is copied through character by character.
std::string DecodeFormText(const std::string& text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      // For "%41" this gives 4 * 16 + 1 = 65, the letter A.
      decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      // Skips the two digits just used; the loop's own step passes the percent sign. Decoded
      // output is not read again, so "%2541" ends as "%41".
      i += 2;
    } else {
      decoded += c;
    }
  }
  return decoded;
}

// Splits at '&' and '=' before decoding, so an escaped "%26" or "%3D" stays inside its name or
// value. Empty pieces are dropped and a name without '=' gets an empty value: "a=1&&b" gives (a,
// 1) and (b, "").
std::vector<std::pair<std::string, std::string>> ParseFormBody(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  if (body.empty()) return fields;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    // The last piece has no '&' after it, so it runs to the end of the body; start then becomes
    // size + 1, which ends the loop.
    if (end == std::string::npos) end = body.size();
    std::string pair = body.substr(start, end - start);
    if (!pair.empty()) {
      // The first '=' separates name from value, so "a=b=c" gives the name "a" and the value
      // "b=c".
      size_t equals = pair.find('=');
      if (equals == std::string::npos)
        fields.emplace_back(DecodeFormText(pair), "");
      else
        fields.emplace_back(DecodeFormText(pair.substr(0, equals)), DecodeFormText(pair.substr(equals + 1)));
    }
    start = end + 1;
  }
  return fields;
}

std::optional<std::string> RecordedRequest::Field(const std::string& name) const {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return std::nullopt;
}

// The paths routed to FixedReply depend on the texts put into replies_ here; without such an entry
// they answer 404. No lock is needed, as no server thread exists yet.
LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
  replies_[kFiveManRace] = RaceReply();
  replies_[kMining] = MiningReply();
  replies_[kBase] = Reply(1, "ok");
  replies_[kProbe] = "<!doctype html><title>Quorbel probe</title><p>online</p>";
  Route("POST", kGetUserData, &LoopbackServer::GetUserData);
  Route("POST", kSetUserData, &LoopbackServer::SetUserData);
  Route("POST", kFiveManRace, &LoopbackServer::FixedReply);
  Route("POST", kMining, &LoopbackServer::FixedReply);
  Route("POST", kBase, &LoopbackServer::FixedReply);
  Route("POST", kLevelStatistics, &LoopbackServer::Acknowledge);
  Route("POST", kRedeemCode, &LoopbackServer::RedeemCode);
  Route("GET", kProbe, &LoopbackServer::FixedReply);
  Route("POST", kRankRegister, &LoopbackServer::RankRegister);
  Route("POST", kRankBoard, &LoopbackServer::RankBoard);
  Route("POST", kRankUpload, &LoopbackServer::RankUpload);
  Route("POST", kGroupPull, &LoopbackServer::GroupPull);
  Route("POST", kGroupPush, &LoopbackServer::GroupPush);
  Route("POST", kGroupNext, &LoopbackServer::GroupNext);
  Route("GET", kGeolocation, &LoopbackServer::Geolocation);
  // Fills the first weekly group with its bots, so that a group request finds rows before any
  // player has joined.
  NewWeek();
  // One request per connection: an idle kept-alive connection would hold Stop for seconds.
  server_->set_keep_alive_max_count(1);
}

// A std::thread destroyed while still joinable ends the program, so the server must be stopped and
// joined first.
LoopbackServer::~LoopbackServer() { Stop(); }

// Binds before starting the thread, so a port in use is reported here and the chosen port is known
// on return. While the server already runs, a further call returns true and ignores its port
// argument.
bool LoopbackServer::Start(int port) {
  if (thread_.joinable()) return true;
  // Both ways of binding leave -1 in port_ on failure, which the next check turns into false.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1") : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stopping before the server runs would hang the join.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Does nothing when no thread runs, so it can be called again, as the destructor does after an
// explicit Stop. Delayed replies are released before the join, which would otherwise wait for them
// to run out.
void LoopbackServer::Stop() {
  if (!thread_.joinable()) return;
  {
    // Setting the flag under the lock keeps a thread in WaitOutDelay from missing the wake-up
    // between testing the flag and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  server_->stop();
  thread_.join();
}

// Has a usable port only after a successful Start; before that port_ is 0, and after a failed bind
// it is -1.
std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

int LoopbackServer::ClosedPort() {
  // A port the system handed out and took back: nothing listens there now.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed struct leaves the port at 0, which asks the system to choose a free one;
  // getsockname then reads back which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

std::string LoopbackServer::ClosedPortUrl() { return "http://127.0.0.1:" + std::to_string(ClosedPort()); }

// None is erased rather than stored, because in Serve an entry of its own beats the schedule, and
// a stored None would shut the schedule out for that path.
void LoopbackServer::SetFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  if (fault == Fault::None)
    faults_.erase(path);
  else
    faults_[path] = fault;
}

// Clearing the counts makes every path start again at the schedule's first fault, whatever it
// answered before.
void LoopbackServer::SetFaultSchedule(std::vector<Fault> schedule) {
  std::lock_guard lock(mutex_);
  schedule_ = std::move(schedule);
  scheduled_.clear();
}

// One unknown name rejects the whole text. Spaces are not trimmed, and an empty name is unknown
// too, so "", "500," and "delay, 500" all give none, while "delay,500" gives Delay and Status500.
std::optional<std::vector<Fault>> LoopbackServer::ParseFaults(const std::string& text) {
  static const std::map<std::string, Fault> kNames{{"none", Fault::None},       {"delay", Fault::Delay},
                                                   {"500", Fault::Status500},   {"garbage", Fault::Garbage},
                                                   {"truncated", Fault::TruncatedJson}};
  std::vector<Fault> faults;
  size_t start = 0;
  while (start <= text.size()) {
    // When no comma is left, find returns npos and min turns it into the text's length, so the
    // last name is cut out like the others.
    size_t comma = std::min(text.find(',', start), text.size());
    auto name = kNames.find(text.substr(start, comma - start));
    if (name == kNames.end()) return std::nullopt;
    faults.push_back(name->second);
    start = comma + 1;
  }
  return faults;
}

void LoopbackServer::SetDelaySeconds(double seconds) {
  std::lock_guard lock(mutex_);
  delaySeconds_ = seconds;
}

// An empty string is still a set reply and sends an empty body; passing none removes the entry.
// For a path routed to FixedReply, removal leads to its 404.
void LoopbackServer::SetReply(const std::string& path, std::optional<std::string> body) {
  std::lock_guard lock(mutex_);
  if (body)
    replies_[path] = std::move(*body);
  else
    replies_.erase(path);
}

std::optional<std::string> LoopbackServer::CloudCopy(const std::string& uid) const {
  std::lock_guard lock(mutex_);
  auto it = copies_.find(uid);
  if (it == copies_.end()) return std::nullopt;
  return it->second;
}

void LoopbackServer::SetCloudCopy(const std::string& uid, std::string udata) {
  std::lock_guard lock(mutex_);
  copies_[uid] = std::move(udata);
}

// Returns a copy, since server threads may add to the log as soon as the lock is released.
std::vector<RecordedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Filters the copy made by Requests, which takes the lock itself; locking here as well would
// deadlock. Moving out of that copy leaves the log intact.
std::vector<RecordedRequest> LoopbackServer::RequestsTo(const std::string& path) const {
  std::vector<RecordedRequest> matching;
  for (RecordedRequest& request : Requests())
    if (request.path == path) matching.push_back(std::move(request));
  return matching;
}

void LoopbackServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

// Wraps a member function in an httplib handler, which runs on the server's threads, several
// possibly at once. Any method other than "GET" is registered as a POST.
void LoopbackServer::Route(const std::string& method, const std::string& path,
                           Answer (LoopbackServer::*answer)(const RecordedRequest&)) {
  auto handler = [this, answer](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest request{req.method, req.path, req.get_header_value("Content-Type"), req.body, {}};
    // For other content types the fields stay empty, so endpoints that need a uid answer 400 even
    // if the body looks like a form.
    if (IsForm(request.contentType)) request.fields = ParseFormBody(req.body);
    // Runs before Serve and outside the lock, so a request is reported at once even when its reply
    // is delayed. Requests may overlap here, so the listener must guard its own state.
    if (listener_) listener_(request);
    Answer reply = Serve(request, answer);
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
  };
  if (method == "GET")
    server_->Get(path, handler);
  else
    server_->Post(path, handler);
}

// Records the request and picks its fault under one lock, then lets go of it before answering,
// because the endpoint methods and WaitOutDelay lock for themselves.
LoopbackServer::Answer LoopbackServer::Serve(const RecordedRequest& request,
                                             Answer (LoopbackServer::*answer)(const RecordedRequest&)) {
  Fault fault;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // A path's own fault wins and does not advance its schedule count. Otherwise the count is the
    // index, capped at the last entry: with delay, 500, garbage, the requests of one path get
    // entries 0, 1, 2, 2 and so on.
    if (auto it = faults_.find(request.path); it != faults_.end())
      fault = it->second;
    else if (!schedule_.empty())
      fault = schedule_[std::min(scheduled_[request.path]++, schedule_.size() - 1)];
    else
      fault = Fault::None;
  }
  // A reply set for the path goes before the endpoint's method. The lock must be released before
  // that method is called, since it may take the same mutex.
  auto normal = [&]() -> Answer {
    std::unique_lock lock(mutex_);
    auto reply = replies_.find(request.path);
    if (reply == replies_.end()) {
      lock.unlock();
      return (this->*answer)(request);
    }
    return {200, reply->second, request.path == kProbe ? "text/html" : "application/json"};
  };
  switch (fault) {
    // This fault and Garbage answer without calling the endpoint, so an upload that meets them is
    // recorded as a request but stores nothing.
    case Fault::Status500:
      return {500, "Internal Server Error", "text/plain"};
    case Fault::Garbage:
      return {200, "<html><body>Service temporarily unavailable</body></html>", "text/html"};
    // The endpoint does its full work first, so an upload is stored although the client gets half
    // a reply; a body of 11 bytes is cut to 5.
    case Fault::TruncatedJson: {
      Answer whole = normal();
      whole.body.resize(whole.body.size() / 2);
      return whole;
    }
    case Fault::Delay:
      // The endpoint runs after the wait, so an upload takes effect late, and a download shows the
      // state as it is by then.
      WaitOutDelay();
      return normal();
    case Fault::None:
      break;
  }
  return normal();
}

// The wait gives up the mutex while it sleeps, so other requests go on. With stopping_ already set
// it returns at once, and the condition keeps a stray wake-up from cutting the delay short.
void LoopbackServer::WaitOutDelay() {
  std::unique_lock lock(mutex_);
  released_.wait_for(lock, std::chrono::duration<double>(delaySeconds_), [this] { return stopping_; });
}

// A uid without a copy is a normal outcome, HTTP 200 with status 0, unlike a missing uid, which is
// a 400. CloudCopy takes the lock, so none is held here.
LoopbackServer::Answer LoopbackServer::GetUserData(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  if (!uid || uid->empty()) return {400, Reply(-1, "uid missing")};
  std::optional<std::string> copy = CloudCopy(*uid);
  if (!copy) return {200, Reply(0, "no data")};
  nlohmann::ordered_json reply{{"status", 1}};
  // With exceptions turned off, a failed parse yields a discarded value instead of throwing.
  // Stored JSON text goes back as a nested value, not as a quoted string.
  nlohmann::ordered_json data = nlohmann::ordered_json::parse(*copy, nullptr, false);
  // A stored text that is not JSON goes back as it came, as a string.
  reply["data"] = data.is_discarded() ? nlohmann::ordered_json(*copy) : data;
  reply["msg"] = "ok";
  return {200, reply.dump()};
}

// An empty "udata" is accepted and replaces the copy; a missing one is refused and leaves the copy
// as it was.
LoopbackServer::Answer LoopbackServer::SetUserData(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  std::optional<std::string> udata = request.Field("udata");
  if (!uid || uid->empty() || !udata) return {400, Reply(-1, "uid or udata missing")};
  SetCloudCopy(*uid, *udata);
  return {200, Reply(1, "ok")};
}

// Serve gets here when the path has no entry in replies_, for example after SetReply removed its
// fixture.
LoopbackServer::Answer LoopbackServer::FixedReply(const RecordedRequest&) {
  return {404, Reply(-1, "no reply set"), "application/json"};
}

LoopbackServer::Answer LoopbackServer::Acknowledge(const RecordedRequest&) { return {200, Reply(1, "ok")}; }

// A player who registered but has not uploaded has an entry too, and gets 0 rather than none.
std::optional<int64_t> LoopbackServer::RankScore(const std::string& uid) const {
  std::lock_guard lock(mutex_);
  auto it = ranks_.find(uid);
  if (it == ranks_.end()) return std::nullopt;
  return it->second.score;
}

void LoopbackServer::SetCountryCode(std::string code) {
  std::lock_guard lock(mutex_);
  countryCode_ = std::move(code);
}

// The value does not run down by itself; it stays until it is set again or NewWeek resets it.
void LoopbackServer::SetWeekSeconds(int seconds) {
  std::lock_guard lock(mutex_);
  weekSeconds_ = seconds;
}

// A member who has joined but pushed nothing gives 0, which differs from none for a uid outside
// the group.
std::optional<int> LoopbackServer::GroupPoints(const std::string& uid) const {
  std::lock_guard lock(mutex_);
  for (const auto& [member, points] : group_)
    if (member == uid) return points;
  return std::nullopt;
}

// Creates the entry with score 0, which keeps the player off the board until an upload.
// Registering again keeps the score, and a request without "uinfo" keeps the old text.
LoopbackServer::Answer LoopbackServer::RankRegister(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  if (!uid || uid->empty()) return {400, Reply(-1, "uid missing")};
  std::lock_guard lock(mutex_);
  RankEntry& entry = ranks_[*uid];
  if (std::optional<std::string> uinfo = request.Field("uinfo")) entry.uinfo = *uinfo;
  return {200, Reply(1, "ok")};
}

LoopbackServer::Answer LoopbackServer::RankUpload(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  std::optional<std::string> score = request.Field("score");
  if (!uid || uid->empty() || !score) return {400, Reply(-1, "uid or score missing")};
  std::lock_guard lock(mutex_);
  RankEntry& entry = ranks_[*uid];
  // The new score replaces the old one even when it is lower. Text that does not start with a
  // number reads as 0, which takes the player off the board.
  entry.score = std::strtoll(score->c_str(), nullptr, 10);
  if (std::optional<std::string> uinfo = request.Field("uinfo")) entry.uinfo = *uinfo;
  return {200, Reply(1, "ok")};
}

// The range is zero-based and includes both ends, so the defaults 0 and 99 ask for up to 100 rows.
LoopbackServer::Answer LoopbackServer::RankBoard(const RecordedRequest& request) {
  std::optional<std::string> country = request.Field("country");
  long start = std::strtol(request.Field("start").value_or("0").c_str(), nullptr, 10);
  long end = std::strtol(request.Field("end").value_or("99").c_str(), nullptr, 10);
  // Held to the end of the method, because the rows point into ranks_ instead of copying its
  // entries.
  std::lock_guard lock(mutex_);
  // Players who uploaded, best first; a country board keeps the players of that country.
  std::vector<std::pair<std::string, const RankEntry*>> rows;
  for (const auto& [uid, entry] : ranks_) {
    if (entry.score <= 0) continue;
    // Player text that is not a JSON object gives an empty country code: such a player shows on
    // the world board but not on a named country's.
    nlohmann::json info = nlohmann::json::parse(entry.uinfo, nullptr, false);
    std::string code = info.is_object() ? info.value("countryCode", "") : "";
    if (country && code != *country) continue;
    rows.emplace_back(uid, &entry);
  }
  // The rows come in uid order from the map and the sort is stable, so equal scores are listed by
  // uid.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.second->score > b.second->score; });
  nlohmann::ordered_json data = nlohmann::ordered_json::array();
  // Ends at the last row when the range reaches past it: start 10 and end 20 over 12 rows give
  // places 10 and 11, sent as "r" 11 and 12. On a country board these ranks count that country's
  // players alone.
  for (long place = start; place <= end && place < static_cast<long>(rows.size()); ++place) {
    const auto& [uid, entry] = rows[static_cast<size_t>(place)];
    data.push_back({{"u", uid}, {"r", place + 1}, {"s", entry->score}, {"i", entry->uinfo}});
  }
  return {200, nlohmann::ordered_json{{"status", 1}, {"msg", "ok"}, {"data", data}}.dump()};
}

// Rebuilds the group with fresh bot scores and carries the players over at 0 points. Once the
// server runs, the caller must hold the lock.
void LoopbackServer::NewWeek() {
  ++week_;
  std::vector<std::string> players;
  // The "bot-" prefix is what tells bots from players, so a player whose uid began with it would
  // not be carried over.
  for (const auto& [uid, points] : group_)
    if (uid.rfind("bot-", 0) != 0) players.push_back(uid);
  group_.clear();
  // Points depend on the bot and the week alone, so tests can predict them: in week 1 bot 1 gets
  // (7 + 3) % 23 = 10 and bot 4 gets 31 % 23 = 8. Within a week no two bots tie, and none exceeds
  // 22.
  for (int i = 1; i <= kGroupBots; ++i) group_.emplace_back("bot-" + std::to_string(i), (i * 7 + week_ * 3) % 23);
  for (const std::string& uid : players) group_.emplace_back(uid, 0);
  weekSeconds_ = kWeekSeconds;
}

std::string LoopbackServer::GroupReply() const {
  // Places count from 0: the first three have awards of their own, places 3 to 9 get 100 of type
  // 0, and later ones get 50.
  auto award = [](size_t place) {
    auto item = [](int type, int num) {
      return nlohmann::ordered_json{{"goods_type", type}, {"goods_id", type}, {"goods_num", num}};
    };
    if (place == 0) return nlohmann::ordered_json{item(0, 500), item(1, 2)};
    if (place == 1) return nlohmann::ordered_json{item(0, 300), item(1, 1)};
    if (place == 2) return nlohmann::ordered_json{item(0, 200)};
    return nlohmann::ordered_json{item(0, place < 10 ? 100 : 50)};
  };
  // Sorts a copy, so group_ keeps its joining order. The stable sort uses that order for ties,
  // which puts bots ahead of a player with equal points.
  std::vector<std::pair<std::string, int>> rows = group_;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  nlohmann::ordered_json data = nlohmann::ordered_json::array();
  for (size_t place = 0; place < rows.size(); ++place)
    data.push_back({{"uid", rows[place].first}, {"count", rows[place].second}, {"award", award(place)}});
  nlohmann::ordered_json promotion{{"top_down", 3}, {"low_up", 3}, {"middle_up", 5}, {"middle_down", 5}};
  nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
  for (size_t place = 0; place < 3; ++place)
    rewards.push_back({{"rs_ceil", place + 1}, {"rs_lower", place + 1}, {"goods", award(place)}});
  return nlohmann::ordered_json{{"status", 1},      {"msg", "ok"},     {"countdown", weekSeconds_},
                                {"level", week_},   {"type", 1},       {"promotion_setting", promotion},
                                {"rewards", rewards}, {"data", data}}
      .dump();
}

// Asking for the group also joins it: a uid not yet listed is added with 0 points, and asking
// again adds no second row.
LoopbackServer::Answer LoopbackServer::GroupPull(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  if (!uid || uid->empty()) return {400, Reply(-1, "uid missing")};
  std::lock_guard lock(mutex_);
  bool member = false;
  for (const auto& row : group_) member = member || row.first == *uid;
  if (!member) group_.emplace_back(*uid, 0);
  return {200, GroupReply()};
}

LoopbackServer::Answer LoopbackServer::GroupPush(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  std::optional<std::string> count = request.Field("count");
  if (!uid || uid->empty() || !count) return {400, Reply(-1, "uid or count missing")};
  std::lock_guard lock(mutex_);
  // The count is a new total that replaces the member's points instead of adding to them; text
  // without a leading number reads as 0.
  int points = static_cast<int>(std::strtol(count->c_str(), nullptr, 10));
  bool member = false;
  for (auto& row : group_)
    if (row.first == *uid) {
      row.second = points;
      member = true;
    }
  if (!member) group_.emplace_back(*uid, points);
  return {200, GroupReply()};
}

LoopbackServer::Answer LoopbackServer::GroupNext(const RecordedRequest& request) {
  std::optional<std::string> uid = request.Field("uid");
  if (!uid || uid->empty()) return {400, Reply(-1, "uid missing")};
  std::lock_guard lock(mutex_);
  // NewWeek resets the seconds, so the first request after a week's end starts the new one and
  // later requests join that same week. While time is left, the call acts like GroupPull.
  if (weekSeconds_ <= 0) NewWeek();
  bool member = false;
  for (const auto& row : group_) member = member || row.first == *uid;
  if (!member) group_.emplace_back(*uid, 0);
  return {200, GroupReply()};
}

LoopbackServer::Answer LoopbackServer::Geolocation(const RecordedRequest&) {
  std::lock_guard lock(mutex_);
  nlohmann::ordered_json reply{{"status", "success"}, {"country", "Loopback"}, {"countryCode", countryCode_}};
  return {200, reply.dump()};
}

// Every outcome is HTTP 200 and the "status" in the body tells them apart: 1 granted, 2 already
// used, 3 invalid. A missing code counts as an empty one.
LoopbackServer::Answer LoopbackServer::RedeemCode(const RecordedRequest& request) {
  auto goods = [](int id, int count) {
    return nlohmann::ordered_json{{"goods_type", id}, {"goods_id", id}, {"goods_num", count}};
  };
  auto granted = [](nlohmann::ordered_json data) {
    return nlohmann::ordered_json{{"status", 1}, {"msg", "ok"}, {"data", std::move(data)}}.dump();
  };
  auto refused = [](int status, const char* msg) {
    return nlohmann::ordered_json{{"status", status}, {"msg", msg}, {"data", nlohmann::ordered_json::array()}}.dump();
  };
  std::string code = request.Field("redcode").value_or("");
  std::string uid = request.Field("uid").value_or("");
  if (code == kDemoCode) return {200, granted({goods(0, 500)})};
  if (code == kValidCode) {
    std::lock_guard lock(mutex_);
    // The insert tests and marks the uid in one step under the lock, so two requests at once
    // cannot both be granted. A repeat falls through to the "already used" reply below.
    if (redeemed_.insert(uid).second) return {200, granted({goods(0, 100), goods(1, 1)})};
  }
  if (code == kValidCode || code == kUsedCode) return {200, refused(2, "code already used")};
  return {200, refused(3, "code invalid")};
}

std::string LoopbackServer::RaceReply() {
  auto reward = [](int goodsType, int goodsNum) {
    return nlohmann::ordered_json{{"goods_type", goodsType}, {"goods_id", goodsType}, {"goods_num", goodsNum}};
  };
  nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
  const int coins[] = {500, 300, 200, 100, 50};
  // Ranks 0 to 2 add 3, 2 and 1 of goods type 1 to their coins; ranks 3 and 4 get 100 and 50 coins
  // alone.
  for (int rank = 0; rank < 5; ++rank)
    rewards.push_back(rank < 3 ? nlohmann::ordered_json{reward(0, coins[rank]), reward(1, 3 - rank)}
                               : nlohmann::ordered_json{reward(0, coins[rank])});
  // The times agree with each other: end_time minus start_time is 604800 seconds, seven days, the
  // same as "ttl" and the span in "saeDate". Change them together.
  nlohmann::ordered_json season{{"id", 7},           {"start_level", 10},          {"popup_interval", 5},
                                {"complete_level", 10}, {"start_time", 1719792000}, {"end_time", 1720396800},
                                {"rewards", rewards}, {"saeDate", "2024-07-01-2024-07-08"}, {"ttl", 604800}};
  return nlohmann::ordered_json{{"status", 1}, {"msg", "ok"}, {"data", {season}}}.dump();
}

std::string LoopbackServer::MiningReply() {
  nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
  // The first reward grows with the group, from 100 for group 1 to 500 for group 5, while the
  // second stays at one item.
  for (int group = 1; group <= 5; ++group)
    rewards.push_back({{{"goods_type", 0}, {"goods_id", 0}, {"goods_num", 100 * group}},
                       {{"goods_type", 5}, {"goods_id", 5}, {"goods_num", 1}}});
  // As in the race, "ttl" equals end_time minus start_time, here 1209600 seconds or fourteen days,
  // so a change to one needs the others adjusted.
  nlohmann::ordered_json season{{"id", 3},
                                {"start_level", 15},
                                {"init_floor_num", 10},
                                {"floor_num_change_interval", 2},
                                {"floor_num_change", 5},
                                {"final_floor_num", 30},
                                {"start_time", 1719792000},
                                {"end_time", 1721001600},
                                {"ttl", 1209600},
                                {"rewards", rewards},
                                {"saeDate", "2024-07-01-2024-07-15"}};
  return nlohmann::ordered_json{{"status", 1}, {"msg", "ok"}, {"data", {season}}}.dump();
}

}  // namespace testsupport
