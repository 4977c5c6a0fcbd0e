// The loading scene as the game starts it: the start-up steps one a frame in their order with
// the cover's bar, the first scene after the logo and the privacy prompt in either order, and
// two launches over one data folder.
#include "screens/cover/LoadControl.h"

#include <gtest/gtest.h>

#include "ShellWindowFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/pack/LevelManager.h"
#include "corelib/CorelibComponents.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "engine_sdl/TtfFonts.h"
#include "foundation/FileCacheUtil.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"
#include "scene/TempResources.h"
#include "screens/ScreensComponents.h"
#include "screens/cover/ShellScenes.h"
#include "engine/anim/ParticleSystem.h"
#include "screens/cover/UIFormCover.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/map/Btn_play_lv.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/UIFormPrivacyUpdate.h"
#include "services/data/GameData.h"
#include "services/record/FormType.h"
#include "services/record/UserManager.h"
#include "services/sdk/VantSdk.h"

namespace {

using qb::LoadControl;
using qb::UIFormCover;

// One launch of the game's start-up over the test's data folder: the game's components and
// scenes, the window manager, and the loading scene requested.
class Launch {
 public:
  explicit Launch(std::function<void(LoadControl&)> configure = nullptr) {
    engine_ = e2etest::StartShellEngine();
    qb::ShellScenes::Register();
    if (configure)
      engine::SceneManager::Register("Loading", [configure](engine::Scene&) {
        engine::Camera::CreateMain();
        configure(*engine::GameObject::Create("LoadControl")->AddComponent<LoadControl>());
      });
    engine::SceneManager::LoadScene("Loading");
  }
  ~Launch() {
    qb::CustomSceneManager::ResetForTests();
    qb::UI_Manager::ResetForTests();
    qb::UserManager::ResetForTests();
    engine_.reset();
    qb::VantSdk::Reset();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::FileCacheUtil::ResetForTests();
    engine::TextMeasurer::Install(nullptr);
    engine::SortingLayers::Reset();
  }

  engine::Engine& engine() { return *engine_; }
  void Frames(int n) { engine_->Run(n); }
  std::string Scene() const { return engine::SceneManager::GetActiveScene()->name(); }
  static UIFormCover* Cover() { return qb::UI_Manager::GetInstance()->GetWindow<UIFormCover>(); }
  static qb::UIFormPrivacyUpdate* Prompt() { return qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormPrivacyUpdate>(); }
  // Steps (at least once, so that a requested first scene is loaded) until the loading scene
  // has been left, at most the frames given; the frames stepped.
  int UntilSwitched(int most) {
    int frames = 0;
    do {
      engine_->Step();
      ++frames;
    } while (frames < most && Scene() == "Loading");
    return frames;
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// Each piece of start-up work replaced by one that records its name and frame.
struct Recording {
  void Install(LoadControl& control) {
    for (auto& [step, works] : control.steps)
      for (auto& work : works) work.work = [this, name = work.name] { calls.push_back({name, engine::Engine::Current().frame(), Label()}); };
    control.configLoads.clear();
    for (const char* name : {"GlobalGameConfig", "ItemsConfig", "CardGroupConfig"})
      control.configLoads.push_back([this, name]() -> engine::Routine {
        calls.push_back({name, engine::Engine::Current().frame(), Label()});
        co_await engine::Wait::NextFrame();
      });
  }
  static std::string Label() {
    UIFormCover* cover = Launch::Cover();
    return cover && cover->tb_percent ? cover->tb_percent->text() : "";
  }
  struct Call {
    std::string name;
    uint64_t frame;
    std::string label;  // the cover's label when the work ran
  };
  std::vector<Call> calls;
};

}  // namespace

TEST(LoadControlTest, TheGamesServicesComeUpInTheirOrder) {
  std::vector<std::string> names;
  for (const auto& [step, works] : LoadControl::GameSteps())
    for (const auto& work : works) names.push_back(std::to_string(step) + " " + work.name);
  EXPECT_EQ(names, (std::vector<std::string>{"0 VantSdk::Init", "0 SoundManagerEx::Init", "1 UserManager::Load",
                                             "5 LevelManager::Load(eNormal)", "5 LevelManager::Load(eChallenge)",
                                             "10 AssetManager::Load", "15 RunDataManager::Load", "25 PaymentLogic::Init",
                                             "25 ADsLogic::Init", "25 NetworkLogic::Init", "25 FBArhiveSystem::Init",
                                             "30 RemoteConfig::Load", "50 GoogleArhiveSystem::Init"}));
  EXPECT_EQ(LoadControl::GameConfigLoads().size(), 3u);
}

TEST(LoadControlTest, OneStepAFrameWithTheBarThenTheConfigurationLoadsInTurnOnAPersistentObject) {
  Recording recording;
  std::vector<std::string> labels;
  Launch launch([&](LoadControl& control) { recording.Install(control); });
  // step 0 runs as the routine starts, in frame 1, and step n in frame n + 1, so that every
  // frame ends on its own percent
  launch.Frames(51);
  UIFormCover* cover = Launch::Cover();
  ASSERT_NE(cover, nullptr);
  ASSERT_TRUE(cover->tb_percent && cover->slider);
  EXPECT_EQ(cover->tb_percent->text(), "50%");
  EXPECT_FLOAT_EQ(cover->slider->value(), 0.5f);
  EXPECT_NEAR(cover->sliderWidth, 480, 1) << "the bar's length";
  launch.Frames(60);
  EXPECT_EQ(cover->tb_percent->text(), "100%");

  // the steps ran in the table's order, then the three loads in turn
  std::vector<std::string> order;
  for (const auto& call : recording.calls) order.push_back(call.name);
  EXPECT_EQ(order, (std::vector<std::string>{"VantSdk::Init", "SoundManagerEx::Init", "UserManager::Load",
                                             "LevelManager::Load(eNormal)", "LevelManager::Load(eChallenge)",
                                             "AssetManager::Load", "RunDataManager::Load", "PaymentLogic::Init",
                                             "ADsLogic::Init", "NetworkLogic::Init", "FBArhiveSystem::Init",
                                             "RemoteConfig::Load", "GoogleArhiveSystem::Init", "GlobalGameConfig",
                                             "ItemsConfig", "CardGroupConfig"}));
  ASSERT_EQ(recording.calls.size(), 16u);
  EXPECT_EQ(recording.calls[0].frame, 1u);
  EXPECT_EQ(recording.calls[0].label, "0%") << "the bar moves before the step's work";
  EXPECT_EQ(recording.calls[2].frame, 2u);
  EXPECT_EQ(recording.calls[2].label, "1%");
  EXPECT_EQ(recording.calls[5].frame, 11u);
  EXPECT_EQ(recording.calls[7].frame, 26u);
  EXPECT_EQ(recording.calls[11].frame, 31u);
  EXPECT_EQ(recording.calls[11].label, "30%");
  EXPECT_EQ(recording.calls[12].frame, 51u);
  EXPECT_LT(recording.calls[13].frame, recording.calls[14].frame);
  EXPECT_LT(recording.calls[14].frame, recording.calls[15].frame);
  EXPECT_FLOAT_EQ(qb::GameData::Volume, 1.0f) << "the cover's volume at 100 %";
  EXPECT_TRUE(qb::GameData::isStartupByCoverScene);
  EXPECT_FALSE(cover->slider->gameObject()->activeSelf()) << "the bar goes at 100 %";
}

TEST(LoadControlTest, TwoLaunchesOverOneDataFolderOpenThePlaySceneThenTheMenuAndThePromptUntilAccepted) {
  {
    Launch first;
    first.Frames(1);
    // a headless picture of the cover at 0 %, as the first frame leaves it
    ASSERT_NE(Launch::Cover(), nullptr);
    EXPECT_EQ(Launch::Cover()->tb_percent->text(), "0%");
    std::filesystem::create_directories("screenshots");
    // the screen drawn headless, saved under its name
    auto shot = [](const char* name) {
      engine::OffscreenRenderer target(720, 1280);
      target.Render();
      EXPECT_TRUE(target.SavePng(std::string("screenshots/") + name));
      return target.ReadPixels();
    };
    {
      auto image = shot("UIFormCover_0.png");
      ASSERT_TRUE(image);
      // the sky above the scenery, and the bar's empty dark track (480 across at 1120 down)
      engine::Color sky = image->GetPixel(360, 30);
      EXPECT_GT(sky.b, sky.r + 0.25f) << "the sky";
      engine::Color track = image->GetPixel(360, 1120);
      EXPECT_LT(track.r + track.g, 0.5f) << "the empty bar";
    }
    first.Frames(20);
    {
      // part-way, the glow rides the head of the bar, over the bar
      auto image = shot("UIFormCover_loading.png");
      ASSERT_TRUE(image);
      engine::Vec3 head = Launch::Cover()->cover_bar->transform()->position();
      engine::Color glow = image->GetPixel(static_cast<int>(head.x), image->height() - static_cast<int>(head.y));
      EXPECT_GT(glow.r + glow.g + glow.b, 2.4f) << "the glow at the bar's head";
    }
    first.Frames(89);
    ASSERT_EQ(first.Scene(), "Loading") << "the prompt holds the first scene";
    auto* prompt = Launch::Prompt();
    ASSERT_NE(prompt, nullptr);
    // a headless picture of the cover at 100 % with the prompt over it
    engine::OffscreenRenderer target(720, 1280);
    ASSERT_TRUE(target.ok());
    target.Render();
    EXPECT_TRUE(target.SavePng("screenshots/UIFormCover_100.png"));
    EXPECT_GT(Launch::Cover()->star->particleCount(), 0) << "the sparkle at 100 %";
    prompt->btn_accepct->onClick().Invoke();
    // the logo's show (2.2 s from 100 %) ends the wait
    EXPECT_LT(first.UntilSwitched(200), 200);
    EXPECT_EQ(first.Scene(), "GameScene");
    EXPECT_EQ(qb::GameData::currentLevelId, 1);
    first.Frames(30);  // the record's saves reach the disk
  }
  {
    Launch second;
    EXPECT_LE(second.UntilSwitched(300), 101 + 140) << "no prompt holds the second launch";
    EXPECT_EQ(second.Scene(), "mainScene");
    EXPECT_EQ(Launch::Prompt(), nullptr);
    // the menu opens on its home page, whose play button opens the level-start window for the
    // top level
    second.Frames(3);
    engine::GameObject* pager = engine::GameObject::Find("pager");
    ASSERT_NE(pager, nullptr);
    auto* menu = pager->GetComponent<qb::MainScrollerController>();
    EXPECT_EQ(menu->curIdx(), qb::MainScrollerController::kHomePage);
    auto* home = dynamic_cast<qb::UIFormMainMenu*>(menu->Page(qb::MainScrollerController::kHomePage));
    ASSERT_NE(home, nullptr);
    home->btn_play_lv->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    second.Frames(2);
    auto* standby = qb::UI_Manager::GetInstance()->GetWindow<qb::UIFormStandby>();
    ASSERT_NE(standby, nullptr);
    EXPECT_EQ(standby->levelId, qb::UserManager::GetInstance()->GetTopLevelId());
  }
}

namespace {

// A cover whose logo plays a half-second animation once it is unfrozen at 100 %.
class CoverWithLogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resources_ = std::make_unique<scenetest::TempResources>("cover_logo");
    resources_->Write("Skeletons/testlogo", {{"bones", {{{"name", "root"}}}}, {"animations", {{"show", {{"duration", 0.5}}}}}});
    resources_->Write("UI/Windows/UIFormCover",
                      {{"name", "UIFormCover"},
                       {"components",
                        {{{"type", "Canvas"}},
                         {{"type", "UI_Window"}, {"fields", {{"autoRegister_", false}, {"canvasRenderModeUseCamera_", true}}}},
                         {{"type", "UIFormCover"}, {"fields", {{"logo", "logo"}, {"tb_percent", "tb_percent"}}}}}},
                       {"children",
                        {{{"name", "logo"},
                          {"components",
                           {{{"type", "SkeletonGraphic"},
                             {"fields", {{"skeletonData", "Skeletons/testlogo"}, {"animation", "show"}, {"loop", false}}}}}}},
                         {{"name", "tb_percent"}, {"components", {{{"type", "Text"}}}}}}}});
  }
  void TearDown() override { resources_.reset(); }
  // The launch at 100 % (the prompt open, the logo just unfrozen).
  std::unique_ptr<Launch> AtFullBar() {
    auto launch = std::make_unique<Launch>([this](LoadControl& control) { recording_.Install(control); });
    launch->Frames(101);
    EXPECT_EQ(Launch::Cover()->tb_percent->text(), "100%");
    EXPECT_NE(Launch::Prompt(), nullptr);
    return launch;
  }
  std::unique_ptr<scenetest::TempResources> resources_;
  Recording recording_;
};

}  // namespace

TEST_F(CoverWithLogoTest, APromptClosedBeforeTheLogoEndsLeavesTheSwitchToTheLogosEnd) {
  auto launch = AtFullBar();
  Launch::Prompt()->btn_accepct->onClick().Invoke();
  launch->Frames(10);
  EXPECT_EQ(launch->Scene(), "Loading") << "the logo is still playing";
  EXPECT_LE(launch->UntilSwitched(30), 25);
  EXPECT_EQ(launch->Scene(), "GameScene");
}

TEST_F(CoverWithLogoTest, ALogoEndedBeforeThePromptClosesLeavesTheSwitchToThePromptsDestruction) {
  auto launch = AtFullBar();
  launch->Frames(60);
  EXPECT_EQ(launch->Scene(), "Loading") << "the prompt is still open";
  EXPECT_TRUE(Launch::Cover()->isLoading);
  Launch::Prompt()->btn_accepct->onClick().Invoke();
  EXPECT_LE(launch->UntilSwitched(5), 3);
  EXPECT_EQ(launch->Scene(), "GameScene");
}
