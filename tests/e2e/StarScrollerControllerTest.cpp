// The level map's star background in the shipped "mainScene": star cells as long as the map,
// three twinkling stars each, moved at a tenth of the map's speed, the picks near the top level
// kept for the run; drawn headless and in a window and checked by pixels.
#include "screens/map/StarScrollerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/map/AnimalCellView.h"
#include "screens/map/ScrollerController.h"
#include "services/data/GameData.h"
#include "support/ReferencePicture.h"

namespace {

using qb::StarScrollerController;

// Opens the menu at a given top level and reads the star background through its scroller. The
// picks kept between menus live in the static GameData::oldStarAni, so tests can fill them before
// the menu opens and read them afterwards.
class StarScrollerControllerTest : public e2etest::MenuTest {
 protected:
  // Looks the object up by name on every call and gives null when the scene lacks the object or
  // its controller, so callers assert on the result first.
  StarScrollerController* Stars() const {
    engine::GameObject* stars = engine::GameObject::Find("stars");
    return stars ? stars->GetComponent<StarScrollerController>() : nullptr;
  }
  // The star animations of a built star cell, in the cell's order.
  static std::vector<std::string> Playing(engine::RecyclingCellView* view) {
    // A view of another class gives an empty list, and a star with no skeleton state or no running
    // track gives an empty name. Both fail the callers' checks on the number or the prefix of the
    // names, so a star that stands still is not overlooked.
    std::vector<std::string> names;
    auto* cell = dynamic_cast<qb::AnimalCellView*>(view);
    if (!cell) return names;
    for (const auto& star : cell->marrows) {
      auto entry = star && star->state() ? star->state()->GetCurrent(0) : nullptr;
      names.push_back(entry ? entry->animationName() : std::string());
    }
    return names;
  }
  // Turns picks into animation names in the same order: {4, 9, 12} becomes "star_4", "star_9",
  // "star_12".
  static std::vector<std::string> Names(const std::vector<int32_t>& numbers) {
    std::vector<std::string> names;
    for (int32_t n : numbers) names.push_back("star_" + std::to_string(n));
    return names;
  }
};

using StarScrollerControllerWindowTest = sdltest::InWindow<StarScrollerControllerTest>;

TEST_F(StarScrollerControllerTest, TheStarCellsOpenOnTheTopLevelWithThreeDifferentTwinklesEach) {
  Open(25);
  StarScrollerController* stars = Stars();
  ASSERT_NE(stars, nullptr);
  ASSERT_NE(stars->scroller(), nullptr);
  EXPECT_EQ(stars->scroller()->NumberOfCells(), qb::ScrollerController::CellCount());
  EXPECT_EQ(stars->topLvIndex, qb::ScrollerController::DataIndexOfLevel(25));
  auto cells = stars->scroller()->ActiveCellViews();
  // Without this the loop below would pass on a scroller that built no cells.
  ASSERT_FALSE(cells.empty());
  for (engine::RecyclingCellView* cell : cells) {
    std::vector<std::string> playing = Playing(cell);
    ASSERT_EQ(playing.size(), 3u) << cell->dataIndex();
    // A set drops repeats, so a size of three means that no two stars of the cell play the same
    // animation.
    EXPECT_EQ(std::set<std::string>(playing.begin(), playing.end()).size(), 3u) << cell->dataIndex();
    for (const std::string& name : playing) {
      // The prefix is asserted before the number is read, because std::stoi throws on text that
      // does not start with a number. "star_12" leaves "12" after its first five characters.
      ASSERT_EQ(name.rfind("star_", 0), 0u) << name;
      int n = std::stoi(name.substr(5));
      EXPECT_TRUE(n >= 1 && n <= 12) << name;
    }
  }
  // The top level's cell is in view, and its picks (and only those near it) are kept.
  EXPECT_NE(stars->scroller()->GetCellViewAtDataIndex(stars->topLvIndex), nullptr);
  // The loop below would also pass on an empty map, so the top level's own entry is required
  // first.
  ASSERT_TRUE(qb::GameData::oldStarAni.contains(stars->topLvIndex));
  for (const auto& [index, picks] : qb::GameData::oldStarAni)
    EXPECT_LE(std::abs(index - stars->topLvIndex), StarScrollerController::kKeptCells) << index;
}

TEST_F(StarScrollerControllerTest, AReturnToTheMenuShowsTheKeptPicksAndForgetsThoseFarFromTheTop) {
  const int top = qb::ScrollerController::DataIndexOfLevel(25);
  // Both entries must be in place before Open, as the controller takes the kept picks over while
  // the menu is being built. One belongs to the top level's cell; the other lies 40 cells away,
  // outside the range that is kept.
  qb::GameData::oldStarAni[top] = {4, 9, 12};
  qb::GameData::oldStarAni[top + 40] = {1, 2, 3};
  Open(25);
  StarScrollerController* stars = Stars();
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(Playing(stars->scroller()->GetCellViewAtDataIndex(top)), Names({4, 9, 12}));
  EXPECT_FALSE(qb::GameData::oldStarAni.contains(top + 40));
  // The far entry has to be gone from the controller's own picks as well as from the kept ones, or
  // it could be written back.
  EXPECT_FALSE(stars->starAni().contains(top + 40));
}

TEST_F(StarScrollerControllerTest, TheStarsMoveATenthOfEveryMoveOfTheMap) {
  Open(25);
  StarScrollerController* stars = Stars();
  ASSERT_NE(stars, nullptr);
  engine::RecyclingScroller* map = home->scrollerController->scroller();
  ASSERT_NE(map, nullptr);
  // Lets the opening scroll positions settle before the first starting point is read.
  Frames(2);
  for (float move : {-600.0f, 250.0f, 1280.0f}) {
    // Both starting points are read anew for every move, so a rounding error in one step does not
    // add to the next.
    float mapFrom = map->ScrollPosition(), starsFrom = stars->scroller()->ScrollPosition();
    map->SetScrollPosition(mapFrom + move);
    Frames(2);
    // The distance the map really went is measured instead of taken from the request. A full move
    // of -600 should shift the stars by -60, one of 250 by 25 and one of 1280 by 128.
    float moved = map->ScrollPosition() - mapFrom;
    EXPECT_NEAR(stars->scroller()->ScrollPosition() - starsFrom, moved * 0.1f, 0.01f) << move;
  }
}

TEST_F(StarScrollerControllerTest, TheHomePageShowsTheStarsOverTheMapAndUnderTheBars) {
  Open(25);
  Frames(30);
  auto with = Picture("main_menu_stars");
  ASSERT_TRUE(with);
  // Only the star object is switched off between the two pictures, so the pixels that differ show
  // where the stars are drawn.
  engine::GameObject::Find("stars")->SetActive(false);
  auto without = Picture("main_menu_no_stars");
  ASSERT_TRUE(without);
  // The stars draw somewhere on the map, and nowhere on the top bar or the tab bar.
  EXPECT_GT(testsupport::DifferingPixels(*with, *without, 24), 300);
  // The last numbers give a box 170 wide and 40 high and the colour tolerance of 24. Not one pixel
  // may differ here, while the whole screen needs more than 300 that do.
  EXPECT_EQ(testsupport::DifferingPixels(*with, 70, 45, *without, 70, 45, 170, 40, 24), 0) << "coin board";
  EXPECT_EQ(testsupport::DifferingPixels(*with, 0, 1030, *without, 0, 1030, 720, 130, 24), 0) << "tab bar";
}

TEST_F(StarScrollerControllerWindowTest, TheWindowDrawsTheStarsToo) {
  Open(25);
  Frames(30);
  auto with = platform->RenderAndRead();
  ASSERT_TRUE(with);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/main_menu_stars_window.png"));
  // The same comparison as in the headless test, made on two frames read back from the window.
  engine::GameObject::Find("stars")->SetActive(false);
  auto without = platform->RenderAndRead();
  ASSERT_TRUE(without);
  EXPECT_GT(testsupport::DifferingPixels(*with, *without, 24), 300);
}

}  // namespace
