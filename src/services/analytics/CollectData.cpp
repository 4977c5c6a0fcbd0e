/*
 * Turns game moments into flat "key,value" text and hands it to the SDK, with TrackEvent as the
 * one exit. Small helpers fix the platform: most events go to Clickhouse, milestone counts to
 * Conversion, ad and network events to Firebase. Fixed name tables turn enum values into the words
 * the events carry, so table order and enum order must match. The one piece of shared state is the
 * installed record pointer, read at the moment an event is built, so an event reports the values
 * of that moment.
 */
#include "services/analytics/CollectData.h"

#include <fmt/format.h>

#include <array>

#include "services/analytics/IAnalyticsRecord.h"
#include "services/stats/LevelInfo.h"

namespace qb {

namespace {
using Platform = VantSdk::EventPlatform;

// Returns a reference to the pointer itself, so SetRecord can assign through it while the readers
// use the same slot. The pointer is borrowed: the record must outlive its installation or be
// replaced by null first.
const IAnalyticsRecord*& Record() {
  static const IAnalyticsRecord* record = nullptr;
  return record;
}
int TopLevel() { return Record() ? Record()->GetTopLevelId() : 0; }

// The name at index, or "" outside the table.
template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, int index) {
  // The lower bound is tested before the cast to size_t, because a negative index would become a
  // huge one. With 8 names, 7 gives the last name, while 8 and -1 give "".
  return index >= 0 && index < static_cast<int>(N) ? names[static_cast<size_t>(index)] : "";
}

// Indexed by InterVideoType, so a new placement must be added at the same position in both;
// eChallengeRetry is 4 and finds "challengeRetry".
constexpr std::array<const char*, 8> kInterPlacements{"levelWin",       "levelLose",     "levelRetry",   "levelExit",
                                                      "challengeRetry", "challengeExit", "challengeWin", "challengeLose"};
// Indexed by VideoState. Each entry ends in an underscore because the video kind is appended
// directly to it.
constexpr std::array<const char*, 6> kVideoPrefixes{"allshow,allshow_",       "success,success_", "show,show_",
                                                    "uploading,uploading_", "click,click_",     "adshow,adshow_"};
constexpr std::array<const char*, 4> kVideoKinds{"revival", "challenge", "challengeRevival", "DailyQuest"};
constexpr std::array<const char*, 6> kShopEntries{"more_coins", "revival", "prop1", "prop2", "prop3", "prop4"};

// Interstitials don't use kVideoPrefixes: eVideoShow reads "show" here but "allshow" for reward
// videos. States other than these two give an empty prefix, and the event is still sent.
std::string InterPrefix(CollectData::VideoState state) {
  if (state == CollectData::VideoState::eVideoShow) return "show,show_";
  if (state == CollectData::VideoState::eSuccess) return "success,success_";
  return "";
}

void Clickhouse(const std::string& category, const std::string& data = "") {
  CollectData::TrackEvent(Platform::Clickhouse, category, data);
}
void Conversion(const std::string& category) { CollectData::TrackEvent(Platform::Conversion, category, ""); }
void Firebase(const std::string& category, const std::string& data = "") {
  CollectData::TrackEvent(Platform::Firebase, category, data);
}
}  // namespace

void CollectData::SetRecord(const IAnalyticsRecord* record) { Record() = record; }

void CollectData::TrackEvent(EventPlatform platform, const std::string& category, const std::string& data) {
  VantSdk::Instance().TrackEvent(platform, category, data);
}

void CollectData::TrackAppOpen() { Clickhouse("app_open"); }

// Reads the record passed in, not the installed one, so it doesn't depend on SetRecord having run.
void CollectData::TrackFirstOpen(const IAnalyticsRecord& record) {
  Clickhouse("first_open_event",
             fmt::format("coins,{},vortex_bubble,{},bubble_charger,{},rainbow_bomb,{},laser_bubble,{},maxlevel,{},level_daily,{}",
                         record.GetItemCount(ItemType::Golds), record.GetItemCount(ItemType::VortexBall),
                         record.GetItemCount(ItemType::AddThreeBall), record.GetItemCount(ItemType::ColourfulBall),
                         record.GetItemCount(ItemType::LightingBall), record.GetTopLevelId(), record.PasslevelCount()));
}

void CollectData::TrackEnterGameTimes(int times) {
  // The two checks are independent, so one count can send two events: 5 sends "a_op_5" and
  // "a_op_5_times", 15 only the second, and 7 only "a_op_7".
  if (times == 3 || times == 5 || times == 7 || times == 10) Conversion(fmt::format("a_op_{}", times));
  if (times > 0 && times % 5 == 0) Conversion("a_op_5_times");
}

void CollectData::TrackSettingData(bool vibration, bool music, bool sound, bool notice) {
  Clickhouse("setting", fmt::format("vibration,{},music,{},sound,{},notice,{}", GetOnOrOff(vibration), GetOnOrOff(music),
                                    GetOnOrOff(sound), GetOnOrOff(notice)));
}

void CollectData::WinLv(int lv) {
  // Sends on every tenth level up to 100, so 20 gives "player_passlevel_20" and 110 gives nothing.
  // Level 7 is not a multiple of ten and needs its own check.
  if (lv <= 100 && lv % 10 == 0) Conversion(fmt::format("player_passlevel_{}", lv));
  if (lv == 7) Conversion("player_passlevel_7");
}

void CollectData::TrackRepeatLv(int lv) { Clickhouse("repeat_level", fmt::format("level,{}", lv)); }

void CollectData::TrackStartLevel(const LevelInfo& info) {
  const auto& prop = info.prop;
  // The remaining steps count only for levelState 1; every other state reports -1, which keeps the
  // field present and distinct from finishing with 0 steps left.
  int ballFinish = info.levelState == 1 ? info.remainStep : -1;
  Clickhouse("start_level",
             fmt::format("level_id,{},result,{},time,{},vortex_bubble,{},bubble_charger,{},laser_bubble,{},rainbow_bomb,{},"
                         "free_bomb,{},free_rocket,{},ball_finish,{},star,{}",
                         info.levelId, info.levelState, static_cast<int>(info.endTime - info.startTime), prop[2], prop[3],
                         prop[4], prop[5], prop[0], prop[1], ballFinish, info.stars));
}

void CollectData::TrackShowSHopData(ShowShopType type) {
  std::string entry = NameAt(kShopEntries, static_cast<int>(type));
  // A type outside the table sends nothing, unlike the ad events below, which go out with the
  // missing name left blank.
  if (!entry.empty()) Clickhouse("show_shop", "avenues," + entry);
}

void CollectData::TrackPay(int payId) {
  const IAnalyticsRecord* record = Record();
  Clickhouse("purchase", fmt::format("counts,{},level,{},payid,{},payment,{}", record ? record->PayTimes() : 0, TopLevel(),
                                     payId, record ? record->Payment() : 0));
}

void CollectData::TrackCoins(const std::string& data, int coinsNum) { Clickhouse("coins", fmt::format("{},{}", data, coinsNum)); }

void CollectData::TrackDailyTask(const std::string& data) { Clickhouse("daily_task", data + ",1"); }

void CollectData::TrackRateUs(bool isSetting, const std::string& button, int lv) {
  const char* type = isSetting ? "setting" : "self_level";
  // A level of -1 means there is none, and the level pair is left out entirely: (true, "ok", -1)
  // gives "type,setting,button,ok".
  Clickhouse("rate_us", lv == -1 ? fmt::format("type,{},button,{}", type, button)
                                 : fmt::format("type,{},level,{},button,{}", type, lv, button));
}

void CollectData::TrackButtonFB(bool isShow) { Clickhouse("button_fb", isShow ? "show,1" : "click,1"); }

void CollectData::TrackGoogleLogin() { Clickhouse("google_login"); }

void CollectData::TrackFastrace(const std::string& value) { Clickhouse("fast_race", value); }

void CollectData::TrackDrill(const std::string& data) { Clickhouse("drill", data); }

void CollectData::TrackNoAds(const std::string& data) { Clickhouse("push_pack", data); }

void CollectData::TrackCardCollection(const std::string& data) { Clickhouse("card_collection", data); }

void CollectData::TrackRank(const std::string& data) { Clickhouse("rank", data); }

void CollectData::TrackRewardAd(const std::string& videoType, const std::string& videoMode) {
  Clickhouse("ads_video", fmt::format("video_type,{},video_mode,{}", videoType, videoMode));
}

void CollectData::TrackInterVideo(VideoState state, InterVideoType type) {
  // For eSuccess and eLevelLose at top level 12 the data reads
  // "success,success_levelLose,level,12".
  Firebase("inter", fmt::format("{}{},level,{}", InterPrefix(state), NameAt(kInterPlacements, static_cast<int>(type)), TopLevel()));
}

void CollectData::TrackRewardVideo(VideoState state, int rewardId) {
  // The reward id indexes kVideoKinds directly, so eClick with id 1 gives "click,click_challenge"
  // before the level pair.
  Firebase("video", fmt::format("{}{},level,{}", NameAt(kVideoPrefixes, static_cast<int>(state)), NameAt(kVideoKinds, rewardId),
                                TopLevel()));
}

// The detail becomes part of the category and the data stays empty, so each distinct value is an
// event name of its own.
void CollectData::NetworkTrack(const std::string& data) { Firebase("player_network_" + data); }

}  // namespace qb
