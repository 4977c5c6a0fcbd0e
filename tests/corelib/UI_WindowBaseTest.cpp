/*
 * Checks the life of a screen: the order of its hooks, the input shield it sends through the
 * manager, and what closing, hiding and quitting do to it. A screen class that notes its hooks
 * shares one log with a listener for the shield event, so the order between the two can be
 * compared. Destruction takes a frame to complete, which is why a frame runs before each check
 * that an object is gone.
 */
#include "corelib/window/UI_WindowBase.h"

#include <gmock/gmock.h>

#include "WindowFixture.h"

namespace corelibtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen that notes its hooks.
class UIFormHooks : public qb::UI_WindowBase {
 public:
  // Owned by the test and null until Screen() sets it; hooks that run before that are not noted.
  std::vector<std::string>* log = nullptr;
  std::string GetWindowName() const override { return "UIFormHooks"; }

 protected:
  void Init() override { Note("Init"); }
  void OnClose() override { Note("OnClose"); }
  void OnHide() override { Note(std::string("OnHide, active ") + (gameObject()->activeSelf() ? "yes" : "no")); }
  void OnShow() override { Note(std::string("OnShow, active ") + (gameObject()->activeSelf() ? "yes" : "no")); }

 private:
  void Note(const std::string& what) {
    if (log) log->push_back(what);
  }
};

class UI_WindowBaseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    LoadScene("s");
    // Shield events land in the same log as the hooks, with a prefix to tell them apart.
    manager->RegisterRefreshEvent(engine::GameObject::Create("shield listener"),
                                  [this](const std::string& p) { log.push_back("shield " + p); }, "ShieldAllInput");
  }
  // The log and the tag are set after AddComponent but before the first frame, in time for the
  // shield event and Init, which come with that frame.
  UIFormHooks* Screen(bool tag = true) {
    auto* screen = engine::GameObject::Create("UIFormHooks")->AddComponent<UIFormHooks>();
    screen->log = &log;
    screen->InputControlTag = tag;
    return screen;
  }
  std::vector<std::string> log;
};

TEST_F(UI_WindowBaseTest, AScreenShieldsInputFromItsStartToItsDestruction) {
  UIFormHooks* screen = Screen();
  screen->OnDestroyCallBack = [this] { log.push_back("destroy callback"); };
  Frames(1);
  engine::Destroy(screen->gameObject());
  Frames(1);
  // The shield closes before Init runs and opens again only after the destroy callback.
  EXPECT_THAT(log, ElementsAre("shield Close", "Init", "destroy callback", "shield Open"));

  log.clear();
  UIFormHooks* quiet = Screen(false);
  Frames(1);
  engine::Destroy(quiet->gameObject());
  Frames(1);
  // Without the tag the screen sends no shield event, neither at its start nor at its end.
  EXPECT_THAT(log, ElementsAre("Init"));
}

TEST_F(UI_WindowBaseTest, ClosingRemovesAndDestroysWhateverTheFlag) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    log.clear();
    auto* window = manager->CreateAndAddWindowByName<UIFormA>("Popup", qb::UI_Manager::UIAddType::eNone);
    ASSERT_TRUE(window);
    // The handle turns false once its object is destroyed, so it can be tested where a raw pointer
    // would dangle.
    engine::Handle<engine::GameObject> object(window->gameObject());
    Frames(1);
    window->Close(destroy);
    // The window leaves the manager's list within Close; its object follows a frame later, for
    // false as well as true.
    EXPECT_THAT(Listed("Popup"), IsEmpty());
    Frames(1);
    EXPECT_FALSE(object);
  }
  // An unlisted screen is destroyed directly, after OnClose
  UIFormHooks* loose = Screen();
  engine::Handle<engine::GameObject> object(loose->gameObject());
  Frames(1);
  loose->Close(false);
  Frames(1);
  EXPECT_FALSE(object);
  EXPECT_THAT(log, ::testing::Contains("OnClose"));
}

TEST_F(UI_WindowBaseTest, HideAndShowRunTheirHooksAroundTheActiveState) {
  UIFormHooks* screen = Screen(false);
  Frames(1);
  log.clear();
  screen->Hide();
  screen->Show();
  // Both hooks see an active object: Hide notes before it deactivates, Show after it activates.
  EXPECT_THAT(log, ElementsAre("OnHide, active yes", "OnShow, active yes"));
  // OnHide runs before the object goes, OnShow after it is back
  EXPECT_TRUE(screen->gameObject()->activeSelf());
}

TEST_F(UI_WindowBaseTest, QuittingDropsTheDestroyCallback) {
  UIFormHooks* screen = Screen(false);
  bool called = false;
  screen->OnDestroyCallBack = [&called] { called = true; };
  Frames(1);
  // Quitting comes first, so the later destruction finds the engine shutting down and leaves the
  // callback out.
  engine_->Quit();
  engine::Destroy(screen->gameObject());
  Frames(1);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace corelibtest
