#pragma once
#include <cstdint>
#include <memory>

#include "foundation/DateTime.h"
#include "services/seams/Installed.h"
#include "services/tables/RDChallengeData.h"

namespace qb {

// The daily challenge as the screens see it: the run's won and lost flags that pick the main
// menu's starting page, its red dot, tutorial and opening window, and the calendar page and
// day the level windows name. Installed by the live events.
class IScreensChallengeSystem : public Installed<IScreensChallengeSystem> {
 public:
  virtual ~IScreensChallengeSystem() = default;
  // The player has just won, or lost, a challenge level in this run (not saved).
  virtual bool IsWinLevel() const = 0;
  virtual void IsWinLevel(bool value) = 0;
  virtual bool IsFailLevel() const = 0;
  virtual void IsFailLevel(bool value) = 0;
  virtual bool GetIsShowRedPoint() const = 0;
  virtual void SetIsShowRedPoint(bool value) = 0;
  // Its tutorial is due at the opening level until it has run.
  virtual bool IsShowTeach(int32_t topLevel) const = 0;
  // Open from its opening level on.
  virtual bool IsOpen() const = 0;
  // Its opening window has been shown today.
  virtual bool IsShowOpenFormToday() const = 0;
  // The calendar's month page and selected day of the month.
  virtual DateTime CurPage() const = 0;
  virtual int32_t CurIndex() const = 0;
  // The first day of the challenge, and the completed days of a date's month.
  virtual DateTime OpenDate() const = 0;
  virtual int32_t GetCurMonthPro(const DateTime& date) const = 0;
  // The challenge's table (month names, trophies); none before it is loaded.
  virtual std::shared_ptr<RDChallengeData> CData() const = 0;
};

}  // namespace qb
