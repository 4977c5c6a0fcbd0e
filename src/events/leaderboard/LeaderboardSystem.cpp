/*
 * Runs two rankings against the game server: a monthly board, global or by country, and a weekly
 * race in a group. UpdateUserInfo chains the monthly steps: register the player once, upload a
 * changed score, then pull the global board. The weekly calls pull, push or ask for the next
 * group, and an accepted group goes through KeepGroup, which restarts the countdown and rereads
 * the player's row. Posts run in Send, a coroutine with a busy flag, and UI events tell the pages
 * the outcome. Load comes first, since the request bodies carry the ids it reads.
 */
#include "events/leaderboard/LeaderboardSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/Log.h"
#include "engine/core/SharedRandom.h"
#include "engine/core/Time.h"
#include "events/JsonRecord.h"
#include "events/NameList.h"
#include "events/SeasonReply.h"
#include "foundation/DateTime.h"
#include "foundation/Utf8.h"
#include "services/net/ServerAddress.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {
constexpr std::chrono::seconds kTimeout{5};
constexpr const char* kLogPrefix = "----------LeaderboardSystem : ";
constexpr const char* kPullRoundRobin = "/api/Roundrobin/pullRoundRobinData";
constexpr const char* kPushRoundRobin = "/api/Roundrobin/pushRoundRobinData";
constexpr const char* kNextRoundRobin = "/api/Roundrobin/nextRoundRobin";
// The weekly requests' protocol version.
constexpr const char* kRoundRobinVersion = "1";
// The nickname the weekly upload sends (the server shows its own).
constexpr const char* kRoundRobinNick = "test";
constexpr const char* kRenameWindow = "UIFormRename";

// The game-server path of a monthly command; "/api" alone for a value past the last.
std::string ApiPath(int cmd) {
  switch (cmd) {
    case 0: return "/api/rank/setUserInfo";
    // The global and country pulls share a path; the country pull differs by the extra "country"
    // field in its body.
    case 1:
    case 2: return "/api/rank/getUserRakInfo";
    case 3: return "/api/rank/setRaktype";
    default: return "/api";
  }
}

// A JSON text of string members in the given order, escaped by the JSON rules (bytes that are
// not UTF-8 become U+FFFD instead of failing the request).
std::string JsonText(std::initializer_list<std::pair<const char*, std::string>> members) {
  // The library's plain json sorts its names; ordered_json keeps them as added.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [name, value] : members) object[name] = value;
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Two ASCII letters: nothing else may reach the bodies the code is written into.
bool IsCountryCode(const std::string& code) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

std::string NickName() {
  UserManager* user = UserManager::GetInstance();
  return user ? user->GetNickName() : std::string();
}

int32_t TopLevel() {
  UserManager* user = UserManager::GetInstance();
  return user ? user->GetTopLevelId() : 0;
}
}  // namespace

int64_t LeaderboardSystem::SecondsSinceStart() { return static_cast<int64_t>(engine::Time::realtimeSinceStartup()); }

void LeaderboardSystem::LogFailure(const std::string& message) { engine::Log::Warning("{}{}", kLogPrefix, message); }

// ---- start-up and country

void LeaderboardSystem::Load() {
  // The ids are read before the country lookup starts, because a finished lookup may register the
  // player with them.
  VantSdk& sdk = VantSdk::Instance();
  uuid = sdk.GetConfig(VantSdk::CONFIG_KEY_UUID);
  appid = sdk.GetConfig(VantSdk::CONFIG_KEY_APP_ID);
  InitNames();
  PullCountryCode();
}

void LeaderboardSystem::InitNames() { _names = NameList::Load(); }

// The comparison is strict: a player exactly at kClosedUpToLevel is still kept out.
bool LeaderboardSystem::LeaderboardOpen() const { return TopLevel() > kClosedUpToLevel; }

// Judges the level the caller passes, not the stored one, and answers false when there is no user
// record to ask.
bool LeaderboardSystem::GetIsShowTeach(int32_t lvl) const {
  UserManager* user = UserManager::GetInstance();
  return user && !user->IsRankTeach() && lvl > kClosedUpToLevel;
}

void LeaderboardSystem::PullCountryCode() {
  // The flag is down while a lookup runs, so the callers that retry for a missing code don't start
  // a second one.
  if (!isPullCountryEnd) return;
  StartRoutine(CountryLookup());
}

engine::Routine LeaderboardSystem::CountryLookup() {
  std::optional<std::string> address = ServerAddress::Geolocation();
  // Returning before the flag is lowered lets a later call try again.
  if (!address) co_return;
  isPullCountryEnd = false;
  auto request = engine::Http::Get(*address, kTimeout);
  co_await engine::Wait::Done(request);
  isPullCountryEnd = true;
  const engine::HttpResult& reply = request->Result();
  if (!reply.Succeeded()) {
    LogFailure(reply.error);
    co_return;
  }
  // Parsing without exceptions turns a malformed body into a non-object, which then falls through
  // to an empty text and ends the lookup quietly.
  nlohmann::json ip = nlohmann::json::parse(reply.body, nullptr, false);
  auto code = ip.is_object() ? ip.find("countryCode") : ip.end();
  std::string text = code != ip.end() && code->is_string() ? code->get<std::string>() : std::string();
  if (text.empty()) co_return;
  if (!IsCountryCode(text)) {
    LogFailure(fmt::format("the country lookup answered \"{}\", not a country code", text.substr(0, 40)));
    co_return;
  }
  _countryCode = text;
  _countryCodeInit = true;
  // A lookup that succeeds also registers the player if no earlier request has done so.
  if (!_hasRegistUser) RegisterUserInfo();
}

// ---- monthly boards

int32_t LeaderboardSystem::DataToPost() const {
  UserManager* user = UserManager::GetInstance();
  if (!user) return 0;
  // The level fills the upper 16 bits and the stars are added below: level 120 with 300 stars
  // gives 120 x 65536 + 300 = 7864620. The sum is unsigned because shifting a large level in a
  // signed integer could overflow. UserData::SetLvAndStar takes it apart again.
  uint32_t packed =
      (static_cast<uint32_t>(user->GetTopLevelId()) << 16) + static_cast<uint32_t>(user->GetAllStarCount());
  return static_cast<int32_t>(packed);
}

std::string LeaderboardSystem::GetExData(LeaderBoradType type) {
  if (type != LeaderBoradType::eMonth) return JsonText({});
  // The month is taken in UTC, so players in all time zones change boards at the same moment. It
  // is padded to two digits, so March ends in 03.
  DateTime now = DateTime::UtcNow();
  return JsonText({{"month", fmt::format("{:04}{:02}", now.Year(), now.Month())}});
}

// Empty when no game server is set; Send turns that into a failed reply.
std::optional<std::string> LeaderboardSystem::GetUrl(int cmd) {
  return ServerAddress::GameServer(ApiPath(cmd));
}

engine::Http::Fields LeaderboardSystem::Common() const {
  return {{"appid", appid}, {"uid", uuid}, {"tag", "Rankings"}};
}

// Each step starts from the previous one's callback, so the board is pulled after the upload it
// should reflect. A failure ends the chain, and hiding the loading sign is then up to the failing
// step.
void LeaderboardSystem::UpdateUserInfo() {
  if (!LeaderboardOpen()) return;
  // The lookup is started but not awaited; the requests below use the code held when their bodies
  // are built.
  if (!_countryCodeInit) PullCountryCode();
  if (_hasRegistUser) {
    PushLeaderBoard();
    return;
  }
  RegisterUserInfoData([this](bool success, const std::string& text) {
    if (success) {
      _hasRegistUser = true;
      PushLeaderBoard();
      return;
    }
    UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
    LogFailure(text);
  });
}

// Registers only, without the upload and pull that follow in UpdateUserInfo. No page is waiting
// for it, so a failure is just logged.
void LeaderboardSystem::RegisterUserInfo() {
  RegisterUserInfoData([this](bool success, const std::string& text) {
    if (success)
      _hasRegistUser = true;
    else
      engine::Log::Warning("{}", text);
  });
}

void LeaderboardSystem::PushLeaderBoard() {
  // _oldScore holds the score of the last successful upload; when nothing has changed, the upload
  // is skipped and the board is fetched at once.
  if (_oldScore == DataToPost()) {
    PullGlobalInfo();
    return;
  }
  PushLeaderBoardData([this](bool success, const std::string& text) {
    if (success) {
      _oldScore = DataToPost();
      PullGlobalInfo();
      return;
    }
    // The ranking page waits for the board this upload would have fetched.
    UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
    LogFailure(text);
  });
}

void LeaderboardSystem::PullGlobalInfo() {
  if (!LeaderboardOpen()) return;
  if (!_countryCodeInit) PullCountryCode();
  PullLeaderBoardData(false);
}

void LeaderboardSystem::PullLocalInfo() {
  if (!LeaderboardOpen()) return;
  if (!_countryCodeInit) PullCountryCode();
  PullLeaderBoardData(true);
}

void LeaderboardSystem::PullLeaderBoardData(bool country) {
  auto handler = [this, country](bool success, const std::string& text) { OnBoardReply(country, success, text); };
  if (country)
    PullLeaderBoardLocalData(handler);
  else
    PullLeaderBoardGlobalData(handler);
}

void LeaderboardSystem::OnBoardReply(bool country, bool success, const std::string& text) {
  if (!success) {
    UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
    LogFailure(text);
    return;
  }
  // The held board is replaced only once a reply has arrived, so a failed request above leaves the
  // earlier one in place.
  std::optional<LeaderBoardData>& board = country ? _countryInfo : _allInfo;
  board = ReadJsonRecord<LeaderBoardData>(text, "LeaderBoardData");
  if (!board || board->status != 1 || board->data.empty()) {
    // Nothing to show: the ranking page must still put its spinner away.
    UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
    return;
  }
  // The server sends only the packed score and the JSON text; level, stars and user info must be
  // filled in before the pages are told to build their lists.
  for (UserData& row : board->data) row.SetLvAndStar();
  UI_Base_EventName::Broadcast(country ? UI_Base_EventName::UIFormLeaderBoardLocalInitList
                                       : UI_Base_EventName::UIFormLeaderBoardGlobalInitList);
}

// The braces passed to Send here and below give, in order, the address, the form fields, the busy
// flag, whether a busy flag refuses the request, the message for a refusal, and the callback.
void LeaderboardSystem::RegisterUserInfoData(Callback callback) {
  engine::Http::Fields fields = Common();
  fields.emplace_back("type", GetExData(LeaderBoradType::eMonth));
  fields.emplace_back("uinfo", JsonText({{"nick", NickName()}}));
  StartRoutine(Send({GetUrl(0), std::move(fields), &LeaderboardSystem::_isRegist, true, "_isRegist = true",
                     std::move(callback)}));
}

void LeaderboardSystem::PullLeaderBoardGlobalData(Callback callback) {
  engine::Http::Fields fields = Common();
  fields.emplace_back("type", GetExData(LeaderBoradType::eMonth));
  fields.emplace_back("start", "0");
  fields.emplace_back("end", "99");
  StartRoutine(Send({GetUrl(1), std::move(fields), &LeaderboardSystem::_isGlobalPull, true,
                     "_isGlobalPull = true", std::move(callback)}));
}

void LeaderboardSystem::PullLeaderBoardLocalData(Callback callback) {
  engine::Http::Fields fields = Common();
  fields.emplace_back("type", GetExData(LeaderBoradType::eMonth));
  fields.emplace_back("start", "0");
  fields.emplace_back("end", "99");
  fields.emplace_back("country", _countryCode);
  StartRoutine(Send({GetUrl(2), std::move(fields), &LeaderboardSystem::_isLocalPull, true,
                     "_isLocalPull = true", std::move(callback)}));
}

void LeaderboardSystem::PushLeaderBoardData(Callback callback) {
  engine::Http::Fields fields = Common();
  fields.emplace_back("score", std::to_string(DataToPost()));
  fields.emplace_back("type", GetExData(LeaderBoradType::eMonth));
  fields.emplace_back("uinfo", JsonText({{"countryCode", _countryCode}, {"nick", NickName()}}));
  StartRoutine(Send({GetUrl(3), std::move(fields), &LeaderboardSystem::_isPush, true, "_isPush = true",
                     std::move(callback)}));
}

// The exchange is taken by value so that its fields and callback live in the coroutine while the
// request is awaited. The outcome, a refusal or missing address included, reaches the caller
// through one call of done.
engine::Routine LeaderboardSystem::Send(Exchange exchange) {
  bool& busy = this->*exchange.busy;
  if (busy && exchange.refuseWhenBusy) {
    exchange.done(false, exchange.busyMessage);
    co_return;
  }
  if (!exchange.address) {
    exchange.done(false, "no game server is set");
    co_return;
  }
  // Raised only after both early exits, which therefore have nothing to lower.
  busy = true;
  auto request = engine::Http::PostForm(*exchange.address, exchange.fields, kTimeout);
  co_await engine::Wait::Done(request);
  const engine::HttpResult& reply = request->Result();
  if (reply.Succeeded())
    exchange.done(true, reply.body);
  else
    exchange.done(false, reply.error);
  // Lowered after done has returned, so the flag is still up while the callback runs.
  busy = false;
}

std::string LeaderboardSystem::GetUserNameByUID(const std::string& uid) const {
  // The seed sums the uid's UTF-16 code units, each times twice its index, wrapping at 32 bits.
  uint32_t seed = 0, index = 0;
  // For "abc" the terms are 97 x 2 x 0, 98 x 2 x 1 and 99 x 2 x 2, a seed of 592; the first unit
  // adds nothing.
  auto add = [&](uint32_t unit) { seed += unit * 2u * index++; };
  bool valid = true;
  for (size_t i = 0; i < uid.size();) {
    uint32_t code = Utf8::Next(uid, i, valid);
    // A code point above U+FFFF counts as two units, its surrogate pair: U+1F600 adds D83D, then
    // DE00.
    if (code >= 0x10000) {
      add(0xD800 + ((code - 0x10000) >> 10));
      add(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      add(code);
    }
  }
  // This reseeds the generator shared with Avatar, so the name and the draws after it repeat for
  // the same uid. Another draw placed in between would change the frame that goes with the name.
  engine::SharedRandom::InitState(static_cast<int32_t>(seed));
  int pick = engine::SharedRandom::Range(0, static_cast<int>(_names.size()));
  return _names.empty() ? std::string() : _names[static_cast<size_t>(pick)];
}

// ---- weekly race

void LeaderboardSystem::PullRoundRobinData() {
  // A group already held is not fetched again; it is replaced by the replies to a push or a next
  // request.
  if (!IsRoundRobinOpen() || IsGetRankData()) return;
  engine::Http::Fields fields{{"appid", appid}, {"uid", uuid}, {"version", kRoundRobinVersion}};
  StartRoutine(Send({ServerAddress::GameServer(kPullRoundRobin), std::move(fields),
                     &LeaderboardSystem::_isRoundRobinPull, true, "_isRoundRobinPull = true",
                     [this](bool success, const std::string& text) {
                       if (!success) LogFailure(text);
                       // Checked again because a push or next request may have brought a group
                       // while this one was waiting; that group is kept and this reply dropped.
                       if (!success || IsGetRankData()) {
                         UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
                         return;
                       }
                       OnPulledGroup(text);
                     }}));
}

std::optional<RoundRobinData> LeaderboardSystem::ReadGroup(const std::string& text) {
  std::optional<RoundRobinData> group = ReadJsonRecord<RoundRobinData>(text, "RoundRobinData");
  if (!group) LogFailure("the weekly group reply is not a JSON object: " + text.substr(0, 200));
  return group;
}

void LeaderboardSystem::KeepGroup(RoundRobinData group) {
  roundRobinData = std::move(group);
  // The group is stored either way, but the countdown's start and the player's place and points
  // change only when IsGetRankData accepts it.
  if (!IsGetRankData()) return;
  _roundRobinLastTime = SecondsSinceStart();
  InitAddInfo();
}

void LeaderboardSystem::OnPulledGroup(const std::string& text) {
  std::optional<RoundRobinData> group = ReadGroup(text);
  if (!group) {
    // An unreadable page keeps the group held and fails like a lost request.
    UI_Base_EventName::Broadcast(UI_Base_EventName::HideLoading);
    return;
  }
  KeepGroup(std::move(*group));
  if (IsGetRankData()) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshUIRoundRobin);
  if (IsInTeach) {
    // Lowered before the routine starts, so a further pull does not continue the teaching twice.
    IsInTeach = false;
    StartRoutine(ContinueTeach());
  }
}

engine::Routine LeaderboardSystem::ContinueTeach() {
  co_await engine::Wait::Seconds(1);
  // The manager is asked for after the wait, as it may be gone by then; the teaching event goes
  // out even if the window cannot be opened.
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->CreateAndAddWindowByName<engine::GameObject>(kRenameWindow, UI_ManagerEx::kPopupLayer,
                                                           UI_Manager::UIAddType::eSuperposition);
  UI_Base_EventName::Broadcast(UI_Base_EventName::WeekScrollViewTeach);
}

void LeaderboardSystem::PushRoundRobinData() {
  // Nothing is sent without points, or when none were added since the last push.
  if (_score <= 0 || _scoreIncre <= 0) return;
  // Cleared before sending, so a repeated call does not upload the same points. A failure does not
  // restore it, but the body carries the total, so the next push makes up for a lost one.
  _scoreIncre = 0;
  engine::Http::Fields fields{{"appid", appid},
                              {"uid", uuid},
                              {"count", std::to_string(_score)},
                              {"uinfo", JsonText({{"countryCode", _countryCode}, {"nick", kRoundRobinNick}})},
                              {"version", kRoundRobinVersion}};
  // Not refused when busy: the upload goes out even during a pull, while the flag it raises
  // refuses a pull started meanwhile.
  StartRoutine(Send({ServerAddress::GameServer(kPushRoundRobin), std::move(fields),
                     &LeaderboardSystem::_isRoundRobinPull, false, "",
                     [this](bool success, const std::string& text) {
                       std::optional<RoundRobinData> group = success ? ReadGroup(text) : std::nullopt;
                       if (!group) {
                         OnPushFailed(success ? "unreadable reply" : text);
                         return;
                       }
                       KeepGroup(std::move(*group));
                       if (IsGetRankData())
                         UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshUIRoundRobin, "pushCallBack");
                     }}));
}

void LeaderboardSystem::OnPushFailed(const std::string& error) {
  LogFailure(error);
  if (!roundRobinData || SelfRow() == nullptr) return;
  // The server has not seen the points: the player's row shows every point held here.
  std::vector<RoundRobinData::Data>& rows = roundRobinData->data;
  for (RoundRobinData::Data& row : rows)
    if (row.uid == uuid) row.count = _score;
  // Equal counts keep their order, so a player who draws level stays behind. With rows of 50, 45
  // and the player's 30 raised to 50, the order becomes 50, the player, 45.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RoundRobinData::Data& a, const RoundRobinData::Data& b) { return a.count > b.count; });
  // Follows the sort because the player's place is read from the row's position.
  InitAddInfo();
}

void LeaderboardSystem::NextRoundRobinData(std::function<void(bool)> callback) {
  engine::Http::Fields fields{{"appid", appid}, {"uid", uuid}, {"version", kRoundRobinVersion}};
  StartRoutine(Send({ServerAddress::GameServer(kNextRoundRobin), std::move(fields),
                     &LeaderboardSystem::_isRoundRobinPull, false, "",
                     [this, callback = std::move(callback)](bool success, const std::string& text) {
                       std::optional<RoundRobinData> group = success ? ReadGroup(text) : std::nullopt;
                       if (!success) LogFailure(text);
                       if (group) KeepGroup(std::move(*group));
                       // The optional still counts as filled after its content was moved out, so
                       // the callback gets true only for a readable reply that left an accepted
                       // group. On failure the earlier group stays held.
                       if (callback) callback(group && IsGetRankData());
                     }}));
}

// _scoreIncre only tells PushRoundRobinData that there is something new: with 40 points held,
// adding 5 makes the total 45, and 45 is what gets uploaded.
void LeaderboardSystem::AddRankScore(int points) {
  _scoreIncre = points;
  _score += points;
}

int LeaderboardSystem::GetRemainingTime() const {
  if (!roundRobinData) return 0;
  // The server's countdown runs from the moment the group was kept, on the clock since start-up,
  // so the device's date plays no part. A countdown of 3600 kept at second 100 leaves 3450 at
  // second 250, and a passed end gives 0.
  int64_t left = roundRobinData->countdown + _roundRobinLastTime - SecondsSinceStart();
  return static_cast<int>(std::max<int64_t>(0, left));
}

// The pointer leads into the held group's rows; do not keep it across a sort or a new group.
const RoundRobinData::Data* LeaderboardSystem::SelfRow() const {
  if (!roundRobinData) return nullptr;
  for (const RoundRobinData::Data& row : roundRobinData->data)
    if (row.uid == uuid) return &row;
  return nullptr;
}

void LeaderboardSystem::InitAddInfo() {
  // Without the player's row the player's place and points stay as they are.
  const RoundRobinData::Data* self = SelfRow();
  if (!self) return;
  // The place counts from 0, unlike the monthly rows, whose first place is 1.
  _selfRank = static_cast<int>(self - roundRobinData->data.data());
  _score = self->count;
}

ItemPairs LeaderboardSystem::GetAward() const {
  ItemPairs award;
  const RoundRobinData::Data* self = SelfRow();
  if (!self) return award;
  for (const ItemData& item : self->award)
    if (SeasonReply::IsGrantable(item.goods_type, item.goods_num, "RoundRobinData"))
      award.emplace_back(static_cast<ItemType>(item.goods_type), item.goods_num);
  return award;
}

bool LeaderboardSystem::IsCanGetRoundRobinReward() const {
  // The group must be tested by itself, because GetRemainingTime also answers 0 when none is held
  // and would look like a finished race.
  return IsRoundRobinOpen() && roundRobinData && GetRemainingTime() <= 0 && IsShowRedPoint;
}

}  // namespace qb
