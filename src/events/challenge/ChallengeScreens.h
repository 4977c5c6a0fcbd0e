#pragma once
#include "events/ModelSeam.h"
#include "screens/hud/IHudChallenge.h"
#include "screens/seams/IScreensChallengeSystem.h"

namespace qb {

class ChallengeSystem;

// The daily challenge as the screens ask it (the menu, the calendar and level windows, and the
// challenge level's top board), answered by its model; installed while the model lives.
class ChallengeScreens : public ModelSeam<IScreensChallengeSystem, ChallengeSystem>, public IHudChallenge {
 public:
  using ModelSeam::ModelSeam;
  bool IsWinLevel() const override;
  void IsWinLevel(bool value) override;
  bool IsFailLevel() const override;
  void IsFailLevel(bool value) override;
  bool GetIsShowRedPoint() const override;
  void SetIsShowRedPoint(bool value) override;
  bool IsShowTeach(int32_t topLevel) const override;
  bool IsOpen() const override;
  bool IsShowOpenFormToday() const override;
  DateTime CurPage() const override;
  // The calendar's selected day, which the top board shows too.
  int32_t CurIndex() const override;
  DateTime OpenDate() const override;
  int32_t GetCurMonthPro(const DateTime& date) const override;
  std::shared_ptr<RDChallengeData> CData() const override;
  // The term of the shown page's month; "" before the table is loaded or for a month it lacks.
  std::string CurPageMonthTerm() const override;

 private:
  SeamInstall<IHudChallenge> hudSeam_{this};
};

}  // namespace qb
