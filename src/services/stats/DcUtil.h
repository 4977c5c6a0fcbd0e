#pragma once
#include <string>

#include "board/model/LevelType.h"
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "services/stats/LevelInfo.h"

namespace qb {

// The statistics of the level attempt in progress (boosters used, revivals, result, time, moves
// left). When the attempt is won, failed or left it is reported twice: as the "start_level"
// analytics event and as an upload to the statistics server. The upload needs the device uuid
// and a statistics server; its reply and its failures are ignored.
class DcUtil : public Singleton<DcUtil> {
 public:
  using LevelInfo = qb::LevelInfo;
  enum class RetryType { VideoRetry = 0, CostRetry = 1, PayRetry = 2 };
  static constexpr const char* kUploadPath = "/api/Dot/LevelCountUseLevelInfo";

  void StartLevel(int lv, bool isFirstEnter, LevelType levelType);
  // The version name followed by the kind of level ("_normal", "_hard", "_challenge"), or
  // "1.0.0" for every other kind.
  static std::string GetVer(LevelType type);
  void WinLevel(int stars, int steps, bool isfirstTry);
  void FailLevel(int targets);
  void ExitLevel();
  void RetryLevel(RetryType type);
  int GetCostRetry() const { return levelInfo.costRetry; }
  // Counts one use of the booster slot (0 to 5; others are refused).
  void UsePropInLevel(int index);
  void UploadLevelInfo(LevelInfo& info);

  const LevelInfo& GetLevelInfo() const { return levelInfo; }
  // The levelInfo value of the upload: a JSON array of one object, keys in the servers' order.
  static std::string LevelInfoText(const LevelInfo& info);
  // The whole upload body; sent as it is, nothing percent-escaped.
  static std::string UploadBody(const std::string& appId, const std::string& uid, const LevelInfo& info);

 private:
  engine::Routine UploadRoutine(LevelInfo& info);

  LevelInfo levelInfo;
};

}  // namespace qb
