/*
 * Gathers the counts of one level attempt in a single member record and sends them out when the
 * attempt ends. StartLevel has to come first, because it clears the record and stamps the start
 * time; revivals and boosters then add to it. A win, a fail or an exit stamps the end time and the
 * state before UploadLevelInfo passes the record to analytics and starts the upload routine. That
 * routine works on the same record by reference, but formats the whole body before its only wait,
 * so a later StartLevel cannot alter a request already posted.
 */
#include "services/stats/DcUtil.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Http.h"
#include "services/analytics/CollectData.h"
#include "services/net/ServerAddress.h"
#include "services/sdk/VantSdk.h"
#include "services/seams/ILeaderboardSystem.h"

namespace qb {

namespace {
constexpr std::chrono::seconds kTimeout{5};
// Must equal the size of LevelInfo::prop, which is indexed with no other check than this bound.
constexpr int kPropSlots = 6;

// The size test runs first and keeps both index reads in range. "US" and "us" pass; "", "U1" and
// "USA" fail.
bool IsCountryCode(const std::string& code) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return code.size() == 2 && letter(code[0]) && letter(code[1]);
}

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

// Appends ,"key":value to the text.
void Add(std::string& text, const char* key, long long value) { text += fmt::format(",\"{}\":{}", key, value); }
}  // namespace

void DcUtil::StartLevel(int lv, bool isFirstEnter, LevelType levelType) {
  // Reset keeps the country, so without a leaderboard, or with a refused code, the last accepted
  // one stays; at first that is "WW".
  levelInfo.Reset();
  if (const ILeaderboardSystem* leaderboard = ILeaderboardSystem::Get()) {
    // The code goes into a body sent unescaped: only a code of two letters is taken.
    std::string code = leaderboard->GetCountryCode();
    if (IsCountryCode(code)) levelInfo.countryCode = code;
  }
  levelInfo.levelId = lv;
  levelInfo.isFirstEnter = isFirstEnter;
  levelInfo.startTime = Now();
  levelInfo.version = GetVer(levelType);
}

std::string DcUtil::GetVer(LevelType type) {
  const char* tag = nullptr;
  switch (type) {
    case LevelType::eNormal: tag = "_normal"; break;
    case LevelType::eHard: tag = "_hard"; break;
    case LevelType::eChallenge: tag = "_challenge"; break;
    default: return "1.0.0";
  }
  return VantSdk::Instance().GetConfig(VantSdk::CONFIG_KEY_VERSION_NAME) + tag;
}

void DcUtil::WinLevel(int stars, int steps, bool isfirstTry) {
  levelInfo.endTime = Now();
  levelInfo.remainStep = steps;
  levelInfo.levelState = 1;
  levelInfo.stars = stars;
  levelInfo.goldenMark = isfirstTry ? 1 : 0;
  // After a revival or on a later try the field keeps its -1, and the upload then sends -1 for
  // avg_moves_revival_0.
  if (isfirstTry && levelInfo.RetryCount() == 0) levelInfo.fristRemainStep = steps;
  if (steps == 0 && levelInfo.isFirstEnter) levelInfo.isFristStepZero = true;
  UploadLevelInfo(levelInfo);
}

void DcUtil::FailLevel(int targets) {
  levelInfo.remainTarget = targets;
  levelInfo.endTime = Now();
  levelInfo.levelState = 2;
  // A fail on first entry sets the flag whatever moves were left, while a win also needs steps to
  // be 0.
  if (levelInfo.isFirstEnter) levelInfo.isFristStepZero = true;
  UploadLevelInfo(levelInfo);
}

void DcUtil::ExitLevel() {
  levelInfo.endTime = Now();
  levelInfo.levelState = 3;
  UploadLevelInfo(levelInfo);
}

void DcUtil::RetryLevel(RetryType type) {
  switch (type) {
    case RetryType::VideoRetry: ++levelInfo.videoRetry; break;
    case RetryType::CostRetry: ++levelInfo.costRetry; break;
    case RetryType::PayRetry: ++levelInfo.payRetry; break;
  }
}

void DcUtil::UsePropInLevel(int index) {
  // The slot indexes a fixed array, so a bad one is logged and dropped with the counts unchanged.
  if (index < 0 || index >= kPropSlots) {
    engine::Log::Error("DcUtil: no booster slot {}", index);
    return;
  }
  ++levelInfo.prop[static_cast<size_t>(index)];
}

void DcUtil::UploadLevelInfo(LevelInfo& info) {
  // Analytics is handed the record before the routine raises the win, fail or exit count for this
  // result.
  CollectData::TrackStartLevel(info);
  StartRoutine(UploadRoutine(info));
}

engine::Routine DcUtil::UploadRoutine(LevelInfo& info) {
  VantSdk& sdk = VantSdk::Instance();
  std::string uid = sdk.GetConfig(VantSdk::CONFIG_KEY_UUID);
  // Ending here leaves the counts untouched, whereas a missing server address is found only after
  // the result was counted.
  if (uid.empty()) co_return;
  // This must run before the body is built: LevelInfoText takes won and failed from these counts,
  // not from levelState.
  switch (info.levelState) {
    case 1: ++info.winCount; break;
    case 2: ++info.failCount; break;
    case 3: ++info.exitCount; break;
    default: break;
  }
  std::optional<std::string> address = ServerAddress::StatisticsServer(kUploadPath);
  if (!address) co_return;
  auto request = engine::Http::PostRaw(*address, UploadBody(sdk.GetConfig(VantSdk::CONFIG_KEY_APP_ID), uid, info), kTimeout);
  co_await engine::Wait::Done(request);
  // A failed delivery is only logged; nothing is sent again or kept for later.
  if (!request->Result().Succeeded()) engine::Log::Debug("----level statistics not delivered: {}", request->Result().error);
}

std::string DcUtil::UploadBody(const std::string& appId, const std::string& uid, const LevelInfo& info) {
  return fmt::format("appid={}&uid={}&version={}&sub_version=1.0&levelInfo={}", appId, uid, info.version, LevelInfoText(info));
}

// The text is put together by hand, which fixes the key order. The opening part carries level_id
// without a comma, and Add writes one before each key that follows.
std::string DcUtil::LevelInfoText(const LevelInfo& info) {
  const int revivals = info.RetryCount();
  const bool won = info.winCount != 0;
  const bool failed = info.failCount != 0;
  std::string text = fmt::format("[{{\"level_id\":{}", info.levelId);
  Add(text, "win_times", info.winCount);
  Add(text, "fail_times", info.failCount);
  Add(text, "exit_times", info.exitCount);
  Add(text, "golden_mark", info.goldenMark);
  // The cast drops the fraction: a start of 10.5 and an end of 73.2 give 62.
  Add(text, "avg_time", static_cast<long long>(info.endTime - info.startTime));
  // The bool widens to long long in Add, so flags are written as 1 or 0, not true or false.
  Add(text, "star_1", info.stars == 1);
  Add(text, "star_2", info.stars == 2);
  Add(text, "star_3", info.stars == 3);
  Add(text, "first_move_0", info.isFristStepZero);
  Add(text, "avg_moves_revival_0", won && revivals == 0 ? info.fristRemainStep : -1);
  Add(text, "avg_target_revival_0", info.fristRemainTarget);
  Add(text, "revival_video_times", info.videoRetry);
  Add(text, "revival_coin_times", info.costRetry);
  Add(text, "revival_iap_times", info.payRetry);
  // Slots count from 0 but keys from 1, so slot 0 is sent as props1 and slot 5 as props6.
  for (int slot = 0; slot < kPropSlots; ++slot)
    Add(text, fmt::format("props{}", slot + 1).c_str(), info.prop[static_cast<size_t>(slot)]);
  // One flag per revival count (0, 1, 2, more than 2): set for this attempt's count when the
  // result holds.
  auto addBuckets = [&](const char* prefix, bool result) {
    // A win after one video and one coin revival has revivals == 2: success_revival_2 is 1 and the
    // other three success flags are 0. Five revivals would set success_revival_more2 instead.
    for (int bucket = 0; bucket < 4; ++bucket) {
      bool matches = bucket < 3 ? revivals == bucket : revivals > 2;
      std::string key = bucket < 3 ? fmt::format("{}_revival_{}", prefix, bucket) : fmt::format("{}_revival_more2", prefix);
      Add(text, key.c_str(), result && matches);
    }
  };
  addBuckets("success", won);
  addBuckets("fail", failed);
  // The country comes from a public lookup: written as an escaped JSON string, so no quote or
  // backslash in it can break the object.
  text += ",\"country\":" + nlohmann::json(info.countryCode).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text + "}]";
}

}  // namespace qb
