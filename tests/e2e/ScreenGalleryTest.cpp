// Every window of the window register and every page of the main menu's pager, opened once in
// the real game (a returning player, the loopback servers answering) and drawn headless into
// artifacts/gallery/<name>.png. The home's windows open over "mainScene", the level's over a
// running level of "GameScene", each the way the game opens it. Each picture must be more than a
// blank panel, show only the game's own art and no text left unfilled, and no window may log a
// problem.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WholeGameFixture.h"
#include "board/model/LevelType.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_WindowBase.h"
#include "corelib/window/UI_WindowRegisterData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/cards/UIFormCard.h"
#include "play/control/GameControl.h"
#include "screens/cover/ShellScenes.h"
#include "screens/cloud/UIFormConflict.h"
#include "screens/levelend/UIFormItemShop.h"
#include "screens/levelend/UIFormPause.h"
#include "screens/levelend/RunningGameControl.h"
#include "screens/levelend/UIFormPlayOn.h"
#include "screens/levelend/UIFormReplay.h"
#include "screens/levelend/UIFormWin.h"
#include "screens/levelstart/UIFormStandby.h"
#include "screens/map/Btn_play_lv.h"
#include "screens/prompts/UIFormQuit.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/UIFormTips.h"
#include "services/data/GameData.h"

namespace {

using qb::UI_Manager;

constexpr int kTopLevel = 30;
constexpr int kSettleFrames = 90;  // entry animations and replies done
constexpr int kPages = 5;

// Opens a window (none when it cannot).
using Opener = std::function<qb::UI_WindowBase*()>;

// A window opened as a pop-up and filled as its caller in the game fills it.
template <class T>
Opener With(std::function<void(T&)> fill) {
  return [fill] {
    T* window = qb::UI_ManagerEx::PopUpForm<T>(UI_Manager::GetInstance());
    if (window) fill(*window);
    return window;
  };
}

// The windows of a running level; every other one opens over the home page.
const std::set<std::string>& LevelWindows() {
  static const std::set<std::string> windows{"UIFormPause", "UIFormPlayOn", "UIFormReplay", "UIFormWin",
                                             "UIFormItemShop", "UIFormAdd10balls", "UIFormTeach",
                                             "UIFormHelp", "UIFormGoldFinger", "UIFormChangeUsed", "UIFormQuit"};
  return windows;
}

// The windows that need more than their template: what the game hands them when it opens them.
const std::map<std::string, Opener>& Fillers() {
  static const std::map<std::string, Opener> fillers{
      {"UIFormStandby", With<qb::UIFormStandby>([](auto& w) { w.InitWith(kTopLevel, qb::LevelType::eNormal); })},
      {"UIFormTips", With<qb::UIFormTips>([](auto& w) { w.SetTipsType(qb::UIFormTips::TipsType::PlayNowifi); })},
      {"UIFormCard", With<qb::UIFormCard>([](auto& w) { w.SetIndex(0); })},
      {"UIFormItemShop", With<qb::UIFormItemShop>([](auto& w) { w.InitWith(qb::ItemType::VortexBall); })},
      {"UIFormWin", With<qb::UIFormWin>([](auto& w) { w.InitWith(1250, 2, qb::LevelType::eNormal); })},
      {"UIFormReplay", With<qb::UIFormReplay>([](auto& w) { w.InitWith(qb::GameControl::instance(), 4); })},
      {"UIFormPlayOn", With<qb::UIFormPlayOn>([](auto& w) { w.InitWith(qb::GameControl::instance()); })},
      {"UIFormPause", With<qb::UIFormPause>([](auto& w) { w.InitWith(qb::GameControl::instance()); })},
      {"UIFormQuit", With<qb::UIFormQuit>([](auto& w) {
         static qb::RunningGameControl running;
         w.InitWith(&running);
       })},
      {"UIFormConflict", With<qb::UIFormConflict>([](auto& w) {
         qb::LoginData::UserDefaultInfo cloud;
         cloud.topLevelId = 42;
         cloud.items[qb::ItemType::Golds] = 3600;
         w.InitCloud(cloud);
       })},
  };
  return fillers;
}

struct Shot {
  std::string name;
  std::string scene;  // where it is taken
  Opener open;        // none: a pager page
  int page = -1;
  std::function<bool()> ready = nullptr;  // what must show before it is taken, when anything
};

// The home page's big play button is up: shown, its entry played.
bool PlayButtonUp() {
  qb::UIFormMainMenu* home = e2e::WholeGameTest::Home();
  qb::Btn_play_lv* button = home ? home->btn_play_lv.Get() : nullptr;
  return button && button->gameObject()->activeInHierarchy() && button->map_lv_btn &&
         button->map_lv_btn->animationName() == "stand";
}

std::vector<Shot> Shots() {
  std::vector<Shot> home, level;
  const std::string mainScene(qb::ShellScenes::kMainScene), gameScene(qb::ShellScenes::kGameScene);
  if (auto windows = qb::UI_WindowRegisterData::getData())
    for (const auto& record : windows->dataList_) {
      const std::string& name = record.registName_;
      Opener open = [name] {
        return UI_Manager::GetInstance()->CreateAndAddWindowByName<qb::UI_WindowBase>(
            name, std::string(qb::UI_ManagerEx::kPopupLayer), UI_Manager::UIAddType::eSuperposition);
      };
      if (auto filler = Fillers().find(name); filler != Fillers().end()) open = filler->second;
      (LevelWindows().count(name) ? level : home).push_back({name, LevelWindows().count(name) ? gameScene : mainScene, open});
    }
  for (int page = 0; page < kPages; ++page)
    home.push_back({"page_" + std::to_string(page), mainScene, {}, page,
                    page == qb::MainScrollerController::kHomePage ? PlayButtonUp : std::function<bool()>()});
  home.insert(home.end(), level.begin(), level.end());
  return home;
}

std::string ActiveSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

// Texts on screen that still hold a "{0}" their window should have filled.
std::vector<std::string> UnfilledTexts() {
  std::vector<std::string> unfilled;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (engine::GameObject* root : scene->roots())
      for (engine::Text* text : root->GetComponentsInChildren<engine::Text>())
        if (text->enabled() && text->text().find("{0}") != std::string::npos) unfilled.push_back(text->text());
  return unfilled;
}

// Closes a window, pressing its close button first for what that tells the rest of the screen
// (the level-start window lets the home's play button show again).
void CloseWindow(qb::UI_WindowBase& window) {
  for (engine::Button* button : window.gameObject()->GetComponentsInChildren<engine::Button>())
    if (button->gameObject()->name() == "btn_close") button->onClick().Invoke();
  window.Close(true);
}

// Closes the windows a shot did not open (the home's start-up pop-ups, a window's own
// follow-ups); false when there were none.
bool CloseOtherWindows() {
  bool closed = false;
  UI_Manager* manager = UI_Manager::GetInstance();
  for (const std::string& layer : manager->GetRegisterLayerNames()) {
    if (layer == "Common") continue;  // the scene's own screens (the play scene's HUD)
    const UI_Manager::WindowList* windows = manager->GetAllWindowByLayerName(layer);
    if (!windows) continue;
    for (const auto& object : UI_Manager::WindowList(*windows))
      if (object)
        if (auto* window = object->GetComponent<qb::UI_WindowBase>()) {
          CloseWindow(*window);
          closed = true;
        }
  }
  return closed;
}

// One step a frame: per shot, reach its scene, close what else is open, open, settle, capture.
class Gallery {
 public:
  struct Taken {
    std::string name;
    e2e::PictureVerdict verdict;
    std::vector<std::string> problems, unfilled;
    bool ready = true;  // what the shot waits for showed
  };

  Gallery(std::vector<Shot> shots, std::vector<std::string>& problems) : shots_(std::move(shots)), problems_(problems) {}

  // False when every shot is taken.
  bool Step() {
    ++frame_;
    if (next_ >= shots_.size()) return false;
    const Shot& shot = shots_[next_];
    switch (phase_) {
      case Phase::Reach:
        if (!SceneReady(shot.scene)) return true;
        Enter(Phase::Open);
        return true;
      case Phase::Open:
        // Until nothing else has opened for a while.
        if (CloseOtherWindows()) frame_ = 0;
        if (frame_ < 30) return true;
        problems_.clear();
        before_ = e2e::WholeGameTest::Draw();
        if (shot.open)
          window_ = shot.open();
        else if (qb::MainScrollerController* pager = e2e::WholeGameTest::Pager())
          pager->TopUIClick(shot.page, {});
        Enter(Phase::Settle);
        return true;
      case Phase::Settle: {
        bool ready = !shot.ready || shot.ready();
        // What a shot waits for has a few settle times to show; it is taken either way.
        if (frame_ < kSettleFrames || (!ready && frame_ < kSettleFrames * 4)) return true;
        taken.push_back({shot.name,
                         e2e::WholeGameTest::Capture(e2e::WholeGameTest::Artifacts("gallery"), shot.name,
                                                     before_ ? &*before_ : nullptr),
                         problems_, UnfilledTexts(), ready});
        if (window_) CloseWindow(*window_);
        ++next_;
        Enter(Phase::Reach);
        return true;
      }
    }
    return true;
  }

  std::vector<Taken> taken;

 private:
  enum class Phase { Reach, Open, Settle };
  void Enter(Phase phase) {
    phase_ = phase;
    frame_ = 0;
  }
  // The scene is up and settled; the play scene is asked for (as the level map asks) once.
  bool SceneReady(const std::string& scene) {
    if (ActiveSceneName() != scene) {
      if (scene == qb::ShellScenes::kGameScene && !levelAsked_ && e2e::WholeGameTest::Home()) {
        levelAsked_ = true;
        qb::GameData::currentLevelId = kTopLevel;
        qb::CustomSceneManager::GetInstance()->LoadScene(scene, true);
      }
      sceneFrames_ = 0;
      return false;
    }
    if (scene == qb::ShellScenes::kMainScene && !e2e::WholeGameTest::Home()) return false;
    if (++sceneFrames_ <= kSettleFrames * 2) return false;
    // The home's start-up pop-ups are shots of their own.
    UI_Manager::GetInstance()->ClearPopUiAction();
    return true;
  }

  std::vector<Shot> shots_;
  std::vector<std::string>& problems_;
  size_t next_ = 0;
  Phase phase_ = Phase::Reach;
  long frame_ = 0, sceneFrames_ = 0;
  bool levelAsked_ = false;
  engine::Handle<qb::UI_WindowBase> window_;
  std::optional<engine::Bitmap> before_;  // the screen before the shot's window or page
};

class ScreenGalleryTest : public e2e::WholeGameTest {};

TEST_F(ScreenGalleryTest, EveryWindowAndPageShowsTheGamesOwnArtFilledIn) {
  PrepareRecord(kTopLevel, 2000);
  std::vector<Shot> shots = Shots();
  ASSERT_GT(shots.size(), static_cast<size_t>(kPages));
  Gallery gallery(shots, problems);
  ASSERT_EQ(RunGame(60 * 60 * 5, [&] { return gallery.Step(); }), qb::Game::kSuccess);
  ASSERT_EQ(gallery.taken.size(), shots.size()) << "stopped before " << shots[gallery.taken.size()].name;
  for (const auto& shot : gallery.taken) {
    EXPECT_TRUE(shot.verdict.ok()) << shot.name << ": " << shot.verdict.Describe();
    EXPECT_TRUE(shot.problems.empty()) << shot.name << ": " << shot.problems.front();
    EXPECT_TRUE(shot.unfilled.empty()) << shot.name << " shows \"" << shot.unfilled.front() << "\"";
    EXPECT_TRUE(shot.ready) << shot.name << " was taken before what it waits for showed";
  }
}

}  // namespace
