// The trophy wall: its rows over injected dates, each month's trophy by its completed days, and
// the wall built from its templates in the shipped window.
#include "screens/trophy/UIFormTrophyAll.h"

#include "ShellWindowFixture.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/trophy/List_title.h"
#include "screens/trophy/List_trophy_single.h"
#include "services/tables/RunDataManager.h"

namespace {

using qb::DateTime;
using qb::List_trophy_single;
using qb::UIFormTrophyAll;
using Trophy = List_trophy_single::Trophy;

// The rows as text: a year title as "2024", a line as its months "7 8 9".
std::vector<std::string> RowsAt(const DateTime& today) {
  // The opening date comes from the window's own code and just today is injected. A row without
  // months is a year title, which is how the two kinds are told apart.
  std::vector<std::string> rows;
  for (const auto& row : UIFormTrophyAll::Rows(UIFormTrophyAll::OpenDate(), today)) {
    if (row.months.empty()) {
      rows.push_back(std::to_string(row.year));
      continue;
    }
    std::string line;
    // The space goes in front of each month but the first, so a line has none at its ends.
    for (const DateTime& month : row.months) line += (line.empty() ? "" : " ") + std::to_string(month.Month());
    rows.push_back(line);
  }
  return rows;
}

using Rows = std::vector<std::string>;

}  // namespace

// The day within a month has no effect: September appears on the 1st already. A year's end closes
// the line even when the next month has begun, so January 2024 gets a title and a line of its own.
// Before the opening month even the year title is missing.
TEST(UIFormTrophyAllRowsTest, LinesHoldUpToThreeBegunMonthsNeverCrossAYearAndEachYearHasATitle) {
  EXPECT_EQ(RowsAt(DateTime(2023, 7, 1)), (Rows{"2023", "7"})) << "the opening month alone";
  EXPECT_EQ(RowsAt(DateTime(2023, 8, 31)), (Rows{"2023", "7 8"}));
  EXPECT_EQ(RowsAt(DateTime(2023, 9, 1)), (Rows{"2023", "7 8 9"}));
  EXPECT_EQ(RowsAt(DateTime(2023, 12, 15)), (Rows{"2023", "7 8 9", "10 11 12"}));
  EXPECT_EQ(RowsAt(DateTime(2024, 1, 1)), (Rows{"2023", "7 8 9", "10 11 12", "2024", "1"}));
  EXPECT_EQ(RowsAt(DateTime(2025, 5, 3)),
            (Rows{"2023", "7 8 9", "10 11 12", "2024", "1 2 3", "4 5 6", "7 8 9", "10 11 12", "2025", "1 2 3", "4 5"}));
  EXPECT_TRUE(RowsAt(DateTime(2023, 6, 30)).empty()) << "before the opening nothing shows";
}

TEST(UIFormTrophyAllRowsTest, TheTrophyFollowsTheCompletedDaysAndTheMonthsLength) {
  struct Case {
    int days, length;
    Trophy trophy;
  };
  // The cases sit on both sides of each step: 6 and 7 days, 13 and 14, and the last day but one
  // against the full month. The top trophy depends on the month's length, so 28 days earn it in a
  // month of 28 but not in one of 29.
  const Case cases[] = {{0, 31, Trophy::None},      {6, 31, Trophy::None},      {7, 31, Trophy::Week},
                        {13, 31, Trophy::Week},     {14, 31, Trophy::TwoWeeks}, {30, 31, Trophy::TwoWeeks},
                        {31, 31, Trophy::WholeMonth}, {27, 28, Trophy::TwoWeeks}, {28, 28, Trophy::WholeMonth},
                        {28, 29, Trophy::TwoWeeks}, {29, 29, Trophy::WholeMonth}};
  for (const Case& c : cases)
    EXPECT_EQ(List_trophy_single::TrophyOf(c.days, c.length), c.trophy) << c.days << " of " << c.length;
}

// The run data is loaded once the shell stands and dropped before the shell is taken down, so no
// table stays behind for the next test.
class UIFormTrophyAllTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::RunDataManager::GetInstance()->Load();
  }
  void TearDown() override {
    qb::RunDataManager::ResetForTests();
    ShellWindowTest::TearDown();
  }
};

TEST_F(UIFormTrophyAllTest, TheWallIsBuiltFromItsTemplatesWithEachMonthsTrophy) {
  // The window opens first and then gets its progress function and its date. With 20 October 2023
  // as today, the wall has four months under one year, whatever the real date is.
  auto* wall = qb::UI_ManagerEx::PopUpForm<UIFormTrophyAll>(qb::UI_Manager::GetInstance());
  ASSERT_NE(wall, nullptr);
  // July 2023 has 31 days, August 7 done, September 14 done, October none.
  wall->SetMonthProgress([](const DateTime& month) { return month.Month() == 7 ? 31 : month.Month() == 8 ? 7 : month.Month() == 9 ? 14 : 0; },
                         DateTime(2023, 10, 20));
  Frames(3);
  std::vector<std::string> shown;
  // The months are read in the order in which they stand under the scroll content, so the
  // comparison below checks their order as well as their trophies.
  for (auto* month : wall->ScrollView->content()->gameObject()->GetComponentsInChildren<List_trophy_single>()) {
    // The highest trophy is asked for first, so a month is recorded by the best picture that is
    // on.
    const char* trophy = month->img_trophy_03->gameObject()->activeSelf()   ? "3"
                         : month->img_trophy_02->gameObject()->activeSelf() ? "2"
                         : month->img_trophy_01->gameObject()->activeSelf() ? "1"
                                                                             : "-";
    bool shadow = month->img_trophy_shadow->gameObject()->activeSelf();
    // This picture marks a month without a trophy: it must be on for "-" and off for the other
    // three.
    EXPECT_EQ(month->img_trophy_unlock->gameObject()->activeSelf(), std::string(trophy) == "-");
    shown.push_back(std::string(trophy) + (shadow ? "s" : ""));
    EXPECT_FALSE(month->text_title_month->text().empty()) << "the month's name";
  }
  // July has all 31 days and gets "3", August's 7 reach the week, September's 14 the two weeks,
  // and October has nothing. The "s" stands for the shadow, which goes with a trophy and is
  // missing under the empty month.
  EXPECT_EQ(shown, (std::vector<std::string>{"3s", "1s", "2s", "-"}));
  auto titles = wall->ScrollView->content()->gameObject()->GetComponentsInChildren<qb::List_title>();
  // All four months fall in 2023, so a second title would mean that a year was repeated or a row
  // built twice.
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0]->text_title_years->text(), "2023");
  Frames(30);
  auto image = Picture("UIFormTrophyAll");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(36, 640), Texel("panel_purple", 6, 80)), 0.2f) << "panel frame";
  wall->btn_close->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(IsOpen("UIFormTrophyAll"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
