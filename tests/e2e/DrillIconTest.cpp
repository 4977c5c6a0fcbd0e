// The drill icon of the home page's side column and the drilling event's opening pop-up: the
// fuel label, a gain of the last win played once (stars, gauge, the drill waking from an empty
// tank), the grey look offline, and the pop-up's two kinds of text and its closings, which give
// the home page's queue back.
#include "events/drill/DrillIcon.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "DrillFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Canvas.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/drill/UIFormDrillOpen.h"
#include "events/menu/MainMenuEventModels.h"
#include "corelib/window/UI_ManagerEx.h"
#include "screens/cover/ShellScenes.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/mainmenu/UIFormMainMenu.h"

namespace {

using qb::DrillIcon;

// Puts the icon on a bare canvas without the home page, over an open season whose last floor is
// 30, so 30 fuel is a full tank.
class DrillIconTest : public e2etest::DrillScreenTest {
 protected:
  void SetUp() override {
    DrillScreenTest::SetUp();
    OpenSeason();
    canvas = engine::GameObject::Create("side");
    canvas->AddComponent<engine::Canvas>();
  }
  // Gives null when the prefab, its instance or the component is missing, so callers assert on it
  // first. SetData plays the pending gain, so the fuel must be set before this call for the icon
  // to show a gain. The callback holds the fixture's address.
  DrillIcon* MakeIcon() {
    auto prefab = engine::Prefab::Load("Prefabs/MainMenu/icon_drill");
    auto* object = prefab ? prefab->Instantiate(canvas->transform()) : nullptr;
    auto* icon = object ? object->GetComponent<DrillIcon>() : nullptr;
    if (icon) icon->SetData([this] { ++refreshes; });
    return icon;
  }
  // The animation on track 0, or an empty string when nothing plays there.
  static std::string Playing(DrillIcon& icon) {
    auto entry = icon.drill_icon->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // Looks at the star's own active flag, so a hidden parent would not count.
  static bool StarShown(const engine::Handle<engine::Image>& star) { return star->gameObject()->activeSelf(); }

  engine::GameObject* canvas = nullptr;
  int refreshes = 0;
};

// The home page as the game opens it, with the live events answering the menu.
class DrillHomeTest : public e2etest::DrillScreenTest {
 protected:
  // The scenes, the config and the menu's events must be in place before a test loads the main
  // scene, which builds the home page from them.
  void SetUp() override {
    DrillScreenTest::SetUp();
    qb::ShellScenes::Register();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::GetInstance()->Load();
    qb::IMainMenuEvents::Install(&events);
    // The ranking page's lesson has run, so the queue goes on to the drilling event's keys.
    qb::UserManager::GetInstance()->IsRankTeach(true);
  }
  // The menu's events are taken out first, because what was installed is the address of this
  // fixture's member, which dies with the test.
  void TearDown() override {
    qb::IMainMenuEvents::Install(nullptr);
    qb::CustomSceneManager::ResetForTests();
    DrillScreenTest::TearDown();
    qb::VantSdk::Reset();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
  }
  qb::MainMenuEventModels events;
};

}  // namespace

TEST_F(DrillIconTest, TheFuelLabelIsAWholePercentOrMax) {
  // The percentage is cut down, not rounded: 29 of 30 is 96.67 and reads 96%, so a tank that is
  // not quite full never looks full. Only 30 gives Max.
  for (auto [fuel, label] : {std::pair{0, "0%"}, {1, "3%"}, {10, "33%"}, {13, "43%"}, {29, "96%"}, {30, "Max"}})
    EXPECT_EQ(DrillIcon::FuelLabel(fuel), label) << fuel;
}

TEST_F(DrillIconTest, AGainOfThreeFuelFliesThreeStarsThenMovesTheGaugeOnce) {
  Drill().SetFuelCount(10);
  // The second call makes the last gain 3, so the icon starts from 13 - 3 = 10 fuel: 33% and a
  // gauge at a third.
  Drill().SetFuelCount(13);
  DrillIcon* icon = MakeIcon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(Drill().GetIncreFuelCount(), 0) << "the gain is used up by the set-up";
  EXPECT_EQ(icon->drill_icon_text->text(), "33%");
  EXPECT_FLOAT_EQ(icon->drill_icon_bar->value(), 10.0f / 30);
  EXPECT_EQ(Playing(*icon), "stand2");
  // star k shows 0.1 + 0.5 (k - 1) + 0.9 s after the set-up and flies for 0.7 s
  struct Step {
    float at;
    bool star1, star2, star3;
  };
  // By the formula star 1 shows from 1.0 to 1.7 s, star 2 from 1.5 to 2.2 s and star 3 from 2.0 to
  // 2.7 s. The samples keep at least 0.05 s away from each change, so a frame more or less does
  // not matter.
  const Step steps[] = {{0.95f, false, false, false}, {1.05f, true, false, false}, {1.55f, true, true, false},
                        {2.05f, false, true, true}, {2.6f, false, false, true}, {3.1f, false, false, false}};
  float now = 0;
  for (const Step& step : steps) {
    // Seconds counts from now, so only the difference is stepped. The differences come to 57, 6,
    // 30, 30, 33 and 30 frames, all whole, and no rounding error builds up.
    Seconds(step.at - now);
    now = step.at;
    EXPECT_EQ(StarShown(icon->image_level1), step.star1) << step.at;
    EXPECT_EQ(StarShown(icon->image_level2), step.star2) << step.at;
    EXPECT_EQ(StarShown(icon->image_level3), step.star3) << step.at;
    // The samples at 0.95, 1.05 and 1.55 s come before the first star lands at 1.7 s, so the label
    // must still show the old fuel. Later samples leave it alone until all the stars are gone.
    if (step.at < 1.8f) {
      EXPECT_EQ(icon->drill_icon_text->text(), "33%") << step.at;
    }
  }
  EXPECT_EQ(icon->drill_icon_text->text(), "43%");
  EXPECT_FLOAT_EQ(icon->drill_icon_bar->value(), 13.0f / 30);
  // Set up again: nothing more to play.
  icon->SetData([] {});
  EXPECT_EQ(icon->drill_icon_text->text(), "43%");
  // A replay would show star 1 from 1.0 to 1.7 s after the set-up, so 1.2 s falls inside its
  // flight.
  Seconds(1.2f);
  EXPECT_FALSE(StarShown(icon->image_level1));
}

TEST_F(DrillIconTest, AGainThatFillsTheTankEndsOnMaxAndAnEmptyTankWakesOnTheFirstStar) {
  Drill().SetFuelCount(2);
  DrillIcon* icon = MakeIcon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(Playing(*icon), "stand1") << "the tank was empty before the gain";
  // The first star shows at 1.0 s and flies for 0.7 s; the extra 0.05 s puts the check just after
  // its landing, while the waking animation still plays.
  Seconds(1.0f + 0.7f + 0.05f);
  EXPECT_EQ(Playing(*icon), "trans_1");
  Seconds(1.0f);
  EXPECT_EQ(Playing(*icon), "stand2");
  // By now, 2.75 s after the set-up, the second star has landed too (2.2 s). The icon is not set
  // up again, so the new label comes from the model alone.
  Drill().SetFuelCount(30);
  EXPECT_EQ(icon->drill_icon_text->text(), "Max") << "the model's refresh shows the fuel at once";
}

TEST_F(DrillIconTest, OfflineTheIconIsGreyAndATapShowsTheTip) {
  DrillIcon* icon = MakeIcon();
  ASSERT_TRUE(icon);
  icon->ToGtay();
  EXPECT_TRUE(icon->isGray);
  EXPECT_EQ(icon->drill_icon->GetMarrowGraphic()->material()->name(), engine::GreyBitmaps::kGreyMaterialName);
  EXPECT_EQ(icon->fill->material()->name(), engine::GreyBitmaps::kGreyMaterialName);
  EXPECT_TRUE(icon->no_internet->activeSelf());
  Frames(2);
  auto picture = Picture("drill_icon_grey");
  // Without a picture only the pixel checks are dropped; the material checks above have already
  // run.
  if (!picture) return;
  // the yellow drill body drawn grey: red, green and blue alike
  engine::Color c = picture->GetPixel(340, 50);
  // A black pixel would also have equal channels, so the brightness is checked before the
  // greyness. Yellow has far less blue than red, which makes that pair the telling one.
  EXPECT_GT(c.r, 0.3f);
  EXPECT_LT(std::fabs(c.r - c.b), 0.05f);
}

TEST_F(DrillIconTest, TheOpeningPopUpShowsItsTextsAndEveryClosingGivesTheQueueBack) {
  auto* home = engine::GameObject::Create("UIFormMainMenu")->AddComponent<qb::UIFormMainMenu>();
  for (bool full : {false, true}) {
    // Marks the queue as busy in each round, so that finding it idle at the end can only come from
    // the closing.
    home->SetRunning(true);
    // Must come before the window opens, since the window takes its kind of text from it.
    Drill().SetFristFullFuel(full);
    auto* popup = Open<qb::UIFormDrillOpen>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->isFull, full);
    EXPECT_EQ(popup->text_des->activeSelf(), !full);
    EXPECT_EQ(popup->text_play->activeSelf(), !full);
    EXPECT_EQ(popup->text_awesome->activeSelf(), full);
    EXPECT_EQ(popup->text_full->activeSelf(), full);
    if (!full) {
      Seconds(0.4f);
      auto picture = Picture("drill_open");
      // the green play button on the orange board
      if (picture) {
        // The orange board has more red than green, so a clear lead of green means the button is
        // there.
        EXPECT_GT(picture->GetPixel(300, 880).g, picture->GetPixel(300, 880).r + 0.2f);
      }
    }
    engine::PointerEventData data;
    popup->btn_close->OnPointerClick(data);
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen("UIFormDrillOpen"));
    EXPECT_FALSE(home->GetRunning());
  }
  // The last closing left the queue idle, so it is made busy again for the way through the play
  // button.
  home->SetRunning(true);
  auto* popup = Open<qb::UIFormDrillOpen>();
  ASSERT_TRUE(popup);
  engine::PointerEventData data;
  popup->btn_play->OnPointerClick(data);
  Seconds(0.5f);
  EXPECT_FALSE(IsOpen("UIFormDrillOpen"));
  EXPECT_TRUE(IsOpen("UIFormDrill"));
  EXPECT_FALSE(home->GetRunning()) << "the drill window gives the queue back";
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DrillHomeTest, TheHomePageAnnouncesTheSeasonShowsTheIconAndItsTapOpensTheDrillWindow) {
  OpenSeason();
  // 12 of 30 fuel, which the icon must show as 40% further down. It is set before the scene loads,
  // so the page finds the season and the fuel ready.
  Drill().SetFuelCount(12);
  engine::SceneManager::LoadScene(std::string(qb::ShellScenes::kMainScene));
  qb::UIFormDrillOpen* popup = nullptr;
  // Steps one frame at a time and stops as soon as the window exists; 600 frames, ten seconds, is
  // the limit after which the assertion below fails.
  for (int i = 0; i < 600 && !popup; ++i) {
    Frames(1);
    popup = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormDrillOpen>();
  }
  ASSERT_TRUE(popup) << "the season's first showing of the home page announces it";
  Seconds(0.5f);
  EXPECT_FALSE(popup->isFull);
  EXPECT_TRUE(Drill().IsFristOpen()) << "announced once";
  engine::PointerEventData data;
  popup->btn_close->OnPointerClick(data);
  Seconds(1);
  EXPECT_FALSE(IsOpen("UIFormDrillOpen"));
  engine::GameObject* cell = engine::GameObject::Find("icon_drill");
  ASSERT_TRUE(cell) << "the left column holds the drill icon";
  auto* icon = cell->GetComponent<DrillIcon>();
  ASSERT_TRUE(icon);
  Seconds(2);
  EXPECT_EQ(icon->drill_icon_text->text(), "40%");
  EXPECT_TRUE(IsOpen("UIFormStandby")) << "the queue went on after the pop-up";
  // The queue's last window, the level-start window, out of the way of the picture.
  qb::UI_ManagerEx::RemovePopUpForm<qb::UIFormStandby>(qb::UI_Manager::GetInstance());
  Seconds(0.5f);
  if (auto picture = Picture("home_drill_icon")) {
    engine::Color tile = picture->GetPixel(20, 345);
    EXPECT_GT(tile.r, 0.8f);
    EXPECT_LT(tile.b, 0.4f) << "the orange drill tile in the left column";
  }
  // The click goes straight to the button's event component, so this covers the icon's answer to a
  // tap and not the picking of the touched object.
  icon->btn_drill->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  Frames(3);
  EXPECT_TRUE(IsOpen("UIFormDrill"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}
