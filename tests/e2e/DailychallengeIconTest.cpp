// The daily challenge's side icon, from its shipped template: the red dot while some day from
// the opening to today is not completed, and the tap that opens the calendar pop-up.
#include "events/challenge/DailychallengeIcon.h"

#include "ChallengeFixture.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

using qb::DailychallengeIcon;

class DailychallengeIconTest : public e2etest::ChallengeTest {
 protected:
  // The icon along the top of a screen-wide canvas.
  DailychallengeIcon* MakeIcon() {
    auto prefab = engine::Prefab::Load("Prefabs/MainMenu/icon_dailychallenge");
    EXPECT_NE(prefab, nullptr);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* icon = prefab ? prefab->Instantiate(canvas->transform())->GetComponent<DailychallengeIcon>() : nullptr;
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
  Frames(2);
  auto picture = Picture("DailychallengeIcon");
  ASSERT_TRUE(picture);
  ExpectColour(*picture, 330, 100, SpriteTexel("Art/map", "side_dailychallenge", 0.23f, 0.82f), "the icon");
  ExpectColour(*picture, 400, 24, SpriteTexel("Art/map", "red_dot", 0.5f, 0.5f), "its red dot");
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
