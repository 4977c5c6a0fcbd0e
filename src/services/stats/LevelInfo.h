#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace qb {

// The statistics record of one level attempt, in the order the statistics manager keeps it.
struct LevelInfo {
  int32_t levelId = 0;
  int32_t levelState = 0;  // 0 running, 1 won, 2 failed, 3 exited
  int32_t stars = 0;
  float startTime = 0;  // real time since start, seconds
  float endTime = 0;
  int32_t remainStep = 0;  // moves left at a win
  // Booster uses by slot: 0 free bomb, 1 free rocket, 2 vortex bubble, 3 bubble charger,
  // 4 laser bubble, 5 rainbow bomb.
  std::array<int32_t, 6> prop{};
  std::string version;
  int32_t failCount = 0;
  int32_t winCount = 0;
  int32_t exitCount = 0;
  int32_t goldenMark = 0;
  int32_t videoRetry = 0;
  int32_t costRetry = 0;
  int32_t payRetry = 0;
  int32_t remainTarget = 0;
  int32_t fristRemainStep = -1;
  int32_t fristRemainTarget = -1;
  bool isFristStepZero = false;
  bool isFirstEnter = false;
  std::string countryCode = "WW";

  // Revivals of every kind in this attempt.
  int32_t RetryCount() const { return videoRetry + costRetry + payRetry; }
  // A fresh record for the next attempt; the country stays.
  void Reset() {
    std::string country = std::move(countryCode);
    *this = LevelInfo{};
    countryCode = std::move(country);
  }
};

}  // namespace qb
