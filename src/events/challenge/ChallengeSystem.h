#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "foundation/DateTime.h"
#include "events/SeamInstall.h"
#include "events/challenge/ChallengeScreens.h"
#include "foundation/Singleton.h"
#include "services/seams/IChallengeSystem.h"
#include "services/tables/RDChallengeData.h"

namespace qb {

class UserManager;

// The daily challenge: one level a local calendar day, numbered from the opening date
// 2023-07-01 (that day is level 1). It remembers the completed days and the past days
// unlocked by a video, and the month page and day the calendar shows. The completed and
// video lists are the player record's own; everything else but the run flags is saved by
// SaveData.
class ChallengeSystem : public Singleton<ChallengeSystem>, public IChallengeSystem {
 public:
  static inline const DateTime kOpenDate{2023, 7, 1, 0, 0, 0, 0, DateTimeKind::Local};
  static constexpr int kTrophyDays[] = {7, 14};

  void Load() override;
  int UpdateIndex();
  bool IsShowTeach(int level) const;
  bool IsOpen() const;
  bool IsInDate(const DateTime& date) const;
  static bool IsUnlock(const DateTime& date) { return date.Date() <= DateTime::Today(); }
  void AddFinishId(int32_t levelId) { finishLevelId->insert(levelId); }
  void AddVideoOverId(int32_t levelId) override { videoOverId->push_back(levelId); }
  int GetCurMonthPro(const DateTime& date) const;
  // The number of trophies a month's completed days have earned: at 7, at 14 and at all days.
  int GetMonthTrophies(const DateTime& date) const;
  int32_t GetLevelId(const DateTime& date) const;
  int32_t GetCurLevelId() const override { return MonthOffset(CurPage) + CurIndex; }
  bool IsLevelCompleted(const DateTime& page, int day) const;
  bool IsVideoOver(int32_t levelId) const;
  bool IsAllCompleted() const;
  bool IsShowOpenFormToday() const;
  bool GetIsShowRedPoint() const;
  void SaveData() override;

  DateTime CurPage;
  int CurIndex = 0;
  std::shared_ptr<RDChallengeData> CData;
  DateTime OpenDate = kOpenDate;
  int32_t OpenFormShowDays = 0;
  bool IsWinLevel = false;
  bool IsFailLevel = false;
  bool IsShowRedPoint = true;
  bool IsTeach = false;

 private:
  // Whole days from the opening date to the first day of the date's month.
  int32_t MonthOffset(const DateTime& date) const;

  // The record's own lists once Load has bound them; a list the record lacks is the model's
  // until SaveData hands it over.
  std::set<int32_t>* finishLevelId = &ownFinish_;
  std::vector<int32_t>* videoOverId = &ownVideo_;
  std::set<int32_t> ownFinish_;
  std::vector<int32_t> ownVideo_;
  UserManager* userManager = nullptr;
  SeamInstall<IChallengeSystem> seam_{this};
  ChallengeScreens screens_{*this};
};

}  // namespace qb
