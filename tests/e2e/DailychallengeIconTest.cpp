// The daily challenge's side icon, from its shipped template: the red dot while some day from
// the opening to today is not completed, and the tap that opens the calendar pop-up.
#include "events/challenge/DailychallengeIcon.h"

#include "ChallengeFixture.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"

namespace {

using qb::DailychallengeIcon;

class DailychallengeIconTest : public e2etest::ChallengeTest {
 protected:
  DailychallengeIcon* MakeIcon() {
    auto prefab = engine::Prefab::Load("Prefabs/MainMenu/icon_dailychallenge");
    EXPECT_NE(prefab, nullptr);
    auto* icon = prefab ? prefab->Instantiate()->GetComponent<DailychallengeIcon>() : nullptr;
    EXPECT_NE(icon, nullptr);
    if (icon) icon->SetData(nullptr);
    return icon;
  }
  // Every day from the opening date through today, completed.
  static void CompleteAll() {
    for (qb::DateTime day = Challenge().OpenDate; day <= qb::DateTime::Today(); day = day.AddDays(1))
      Challenge().AddFinishId(Challenge().GetLevelId(day));
  }
};

}  // namespace

TEST_F(DailychallengeIconTest, TheRedDotStaysUntilEveryDayThroughTodayIsCompleted) {
  CompleteMarch(10, 10);
  DailychallengeIcon* icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->red_point->activeSelf()) << "today done, but past days left";
  CompleteAll();
  icon->SetData(nullptr);
  EXPECT_FALSE(icon->red_point->activeSelf());
  // tomorrow brings a new day to play
  clock->AdvanceSeconds(24 * 3600);
  icon->SetData(nullptr);
  EXPECT_TRUE(icon->red_point->activeSelf());
}

TEST_F(DailychallengeIconTest, ATapOpensTheCalendarPopUp) {
  DailychallengeIcon* icon = MakeIcon();
  ASSERT_NE(icon, nullptr);
  icon->btn_dailychallenge->onClick().Invoke();
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormChallenge"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
