// The level-exit question over its shipped layout: the board of each difficulty, the level's
// label, quitting straight to the main menu and replaying; and the plain windows opened and
// closed by name, the swap note's props drawn headless and in a window.
#include "screens/prompts/UIFormQuit.h"

#include <filesystem>

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SceneFixture.h"
#include "screens/prompts/IGameControl.h"
#include "screens/prompts/UIFormChangeUsed.h"
#include "screens/prompts/UIFormEnjoyGame.h"
#include "screens/shell/CustomSceneManager.h"

namespace {

using qb::UIFormQuit;

// Gives the window a level number the test can change between bindings, and counts the restarts it
// asks for.
struct RecordingControl : qb::IGameControl {
  int32_t level = 7;
  int replays = 0;
  int32_t LevelId() const override { return level; }
  void Replay() override { ++replays; }
};

// The tests open windows by type, bind the quit window to the recording control, and check labels,
// the visible board and sampled pixels. The same fixture also runs in a real window, so the pixel
// checks are shared by both renderers.
class UIFormQuitTest : public e2etest::ShellWindowTest {
 protected:
  // The level pack and the scene switcher are singletons. They are reset so that a loaded pack or
  // a started switch does not reach the next test, which may count on having no pack.
  void TearDown() override {
    qb::LevelManager::ResetInstance();
    qb::CustomSceneManager::ResetForTests();
    ShellWindowTest::TearDown();
  }
  // Which of the four boards shows: 0 to 3, -1 for none, -2 for more than one.
  static int Board(const UIFormQuit& quit) {
    // The order matters: the index is compared directly with the level's difficulty number, 0 to
    // 3.
    const engine::Image* boards[] = {quit.ui_board_normal.Get(), quit.ui_board_hard.Get(), quit.ui_board_exhard.Get(),
                                     quit.ui_board_hell.Get()};
    // The first visible board stores its index and a further one turns the result into -2, where
    // it stays. With boards 1 and 3 showing it goes from -1 to 1 to -2.
    int shown = -1;
    for (int i = 0; i < 4; ++i)
      if (boards[i]->gameObject()->activeSelf()) shown = shown == -1 ? i : -2;
    return shown;
  }
  // The swap note's bar holds the four props in their sockets, the picked second one glowing.
  static void ExpectPropBar(const engine::Bitmap& image) {
    // The sockets are 110 pixels apart, at x 195, 305, 415 and 525, so the picked second prop is
    // the one at 305.
    const char* props[] = {"item_VortexBall", "item_AddThreeBall", "item_LightingBall", "item_ColourfulBall"};
    for (int i = 0; i < 4; ++i)
      EXPECT_LT(Distance(image.GetPixel(195 + 110 * i, 574), Texel(props[i], 64, 64)), 0.2f) << props[i];
    engine::Color picked = image.GetPixel(305, 626), other = image.GetPixel(195, 626);
    EXPECT_GT(picked.r, other.r + 0.15f) << "the bar glows warm under the picked prop only";
  }
  // The window is given this object's address. As a fixture member it is still alive while
  // TearDown runs.
  RecordingControl control;
};

using UIFormQuitWindowTest = sdltest::InWindow<UIFormQuitTest>;

}  // namespace

TEST_F(UIFormQuitTest, TheBoardFollowsTheLevelsDifficultyAndTheLabelHasTwoBlanks) {
  UIFormQuit* quit = Open<UIFormQuit>();
  ASSERT_NE(quit, nullptr);
  quit->InitWith(&control);
  EXPECT_EQ(quit->level_title->text(), "Level  7");
  EXPECT_EQ(Board(*quit), 0) << "no pack loaded: the normal board";

  qb::LevelManager& levels = qb::LevelManager::GetInstance();
  ASSERT_NE(levels.Load(qb::LevelType::eNormal), nullptr);
  // Holds the first level id found for each difficulty. Ids start at 1, so 0 means none yet, and
  // later levels of a known difficulty are skipped instead of binding the window again.
  int found[4] = {0, 0, 0, 0};
  for (int32_t id = 1; id <= levels.GetLevelCount(qb::LevelType::eNormal); ++id) {
    int difficulty = levels.GetLevelDifficulty(id, qb::LevelType::eNormal);
    if (difficulty < 0 || difficulty > 3 || found[difficulty]) continue;
    found[difficulty] = id;
    control.level = id;
    quit->InitWith(&control);
    EXPECT_EQ(Board(*quit), difficulty) << "level " << id;
    EXPECT_EQ(quit->level_title->text(), "Level  " + std::to_string(id));
  }
  EXPECT_TRUE(found[0] && found[1]) << "the shipped pack has normal and hard levels";
  // One past the last id, the nearest level the pack does not hold.
  control.level = levels.GetLevelCount(qb::LevelType::eNormal) + 1;
  quit->InitWith(&control);
  EXPECT_EQ(Board(*quit), 0) << "a level outside the pack reads as difficulty 0";
}

TEST_F(UIFormQuitTest, ReplayRestartsOnceAndQuitLoadsTheMainMenuWithoutTheCurtain) {
  // An empty scene under the main menu's name lets the load succeed without building the real
  // menu.
  engine::SceneManager::Register(UIFormQuit::kMainScene, [](engine::Scene&) {});
  UIFormQuit* quit = Open<UIFormQuit>();
  ASSERT_NE(quit, nullptr);
  quit->InitWith(&control);
  quit->InitWith(&control);  // bound again: still one restart per tap
  quit->btn_blue_m->onClick().Invoke();
  EXPECT_EQ(control.replays, 1);
  Frames(30);  // the pop-in has played
  auto image = Picture("UIFormQuit");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(117, 856), Texel("button_red", 22, 60)), 0.15f) << "the quit button";
  quit->btn_red_m->onClick().Invoke();
  Frames(2);
  // Two frames are enough because quitting loads the scene directly; the next check confirms that
  // no switch is in progress.
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), UIFormQuit::kMainScene);
  EXPECT_FALSE(qb::CustomSceneManager::GetInstance()->IsSwitching()) << "no curtain";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormQuitTest, ThePlainWindowsOpenByNameAndTheirButtonsCloseThemThroughTheLayout) {
  auto* enjoy = Open<qb::UIFormEnjoyGame>();
  ASSERT_NE(enjoy, nullptr);
  Frames(30);
  auto image = Picture("UIFormEnjoyGame");
  ASSERT_TRUE(image);
  EXPECT_LT(Distance(image->GetPixel(46, 640), Texel("panel_purple", 6, 80)), 0.2f) << "panel frame";
  engine::PointerEventData data;
  // The click goes to the event component on the button's object instead of the button's own
  // event, so it tests the wiring that comes from the layout.
  enjoy->btn_close->gameObject()->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormEnjoyGame"));

  auto* change = Open<qb::UIFormChangeUsed>();
  ASSERT_NE(change, nullptr);
  ASSERT_NE(change->di.Get(), nullptr);
  Frames(30);
  auto swapped = Picture("UIFormChangeUsed");
  ASSERT_TRUE(swapped);
  ExpectPropBar(*swapped);
  change->btn_green_s->gameObject()->GetComponent<qb::UI_EventExtend>()->OnPointerClick(data);
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormChangeUsed"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormQuitWindowTest, TheWindowDrawsTheSwapNotesPropsToo) {
  // The sampled points are fixed pixels of a 720-wide picture. At another width they would miss
  // the props and fail for the wrong reason.
  ASSERT_EQ(engine::Screen::width(), 720) << "the display gave another window size";
  ASSERT_NE(Open<qb::UIFormChangeUsed>(), nullptr);
  Frames(30);
  auto pixels = platform->RenderAndRead();
  ASSERT_TRUE(pixels);
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(platform->SaveScreenshot("screenshots/UIFormChangeUsed_window.png"));
  ExpectPropBar(*pixels);
}
