/*
 * Tests what the back key does to a stack of entries, one for each open window or active register
 * component that asks for the key. Define writes a window's template, Begin starts the manager and
 * loads a scene, and Open and Back then act as the player would. Each action is followed by a
 * frame, in which windows come and go and the key is read. The order matters: a Define after Begin
 * would come too late.
 */
#include "corelib/backkey/GameBackKeyManager.h"

#include <gmock/gmock.h>

#include "WindowFixture.h"
#include "corelib/backkey/UI_BackKeyEventRegister.h"
#include "corelib/window/UI_Base.h"
#include "engine/input/Input.h"

namespace corelibtest {
namespace {

using Type = qb::UI_Window::UIWindowBackKeyEventType;
using nlohmann::json;

class GameBackKeyManagerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qb::GameBackKeyManager::ResetForTests();
    WriteLayers({{"Common", "UICommon"}, {"Popup", "UIPopup"}, {"PopUp", "UIPopup"}, {"UI_PopUp", "UIPopup"}});
    Json windows = Json::array();
    for (const char* name : {"UIFormA", "UIFormB", "UIFormC", "UIFormD"}) windows.push_back(WindowRecord(name));
    WriteRegister("ZelCoreExData/UI_WindowRegisterData", windows);
    // Define replaces this template in the test that gives UIFormD a back key.
    WriteTemplate("UIFormD", CanvasWindow("UIFormD"));
  }
  void TearDown() override {
    qb::GameBackKeyManager::ResetForTests();
    WindowTest::TearDown();
  }
  // A registered window whose back key does type (naming other for eCreateOtherWindow); the
  // manager reads templates when it starts, so every window is defined before Begin.
  void Define(const char* name, Type type, const std::string& other = "") const {
    WriteTemplate(name, CanvasWindow(name, {{"mRegisterBackKeyEvent_", true}, {"mUIWindowBackKeyEventType_", static_cast<int>(type)},
                                            {"mUIWindowBackKeyEventCreateOtherWindowName_", other}}));
  }
  // The pointer does not outlive the window. Tests that expect the window to close wrap it in a
  // Handle, which turns false when the object is gone.
  engine::GameObject* Open(const char* name) {
    auto* window = manager->CreateAndAddWindowByName<engine::GameObject>(name, "Popup", qb::UI_Manager::UIAddType::eNone);
    Frames(1);
    return window;
  }
  // The release needs its own frame: without it the next press would count as the same held key.
  void Back() {
    engine::Input::PushKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::PushKey(engine::KeyCode::Escape, false);
    Frames(1);
  }
  // Without a manager there are no entries, and the check avoids asking GetInstance for one just
  // to count.
  size_t Entries() const { return qb::GameBackKeyManager::IsInstantiated() ? qb::GameBackKeyManager::GetInstance()->Count() : 0; }
  void Begin() {
    Start();
    LoadScene("s");
  }
};

TEST_F(GameBackKeyManagerTest, OnlyTheTopEntryActsAndItsOwnersEndUncoversTheOneBelow) {
  Define("UIFormA", Type::eCloseDirect);
  Define("UIFormB", Type::eDoNoThing);
  Begin();
  engine::Handle<engine::GameObject> a(Open("UIFormA"));
  engine::GameObject* b = Open("UIFormB");
  // UIFormB is on top and does nothing with the key, so UIFormA must survive even though its own
  // type would close it.
  Back();
  EXPECT_TRUE(a);
  engine::Destroy(b);
  Frames(1);
  Back();
  EXPECT_FALSE(a);
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(GameBackKeyManagerTest, AHeldKeyActsOnce) {
  Define("UIFormA", Type::eCreateOtherWindow, "UIFormC");
  Begin();
  Open("UIFormA");
  engine::Input::PushKey(engine::KeyCode::Escape, true);
  Frames(5);
  engine::Input::PushKey(engine::KeyCode::Escape, false);
  Frames(1);
  // UIFormA was opened in "Popup", which is listed apart from "PopUp", so only windows made by the
  // key are counted. A key that acted on each of the five frames would leave more than one.
  EXPECT_EQ(Listed("PopUp").size(), 1u);
}

// Entries need not leave in the order they came: removing the lower one must keep the upper one
// and its owner.
TEST_F(GameBackKeyManagerTest, AfterOutOfOrderClosesTheKeyStillReachesTheTopWindow) {
  Define("UIFormA", Type::eCloseDirect);
  Define("UIFormB", Type::eCloseDirect);
  Begin();
  engine::Handle<engine::GameObject> a(Open("UIFormA"));
  engine::Handle<engine::GameObject> b(Open("UIFormB"));
  engine::Destroy(a.Get());  // the lower window goes first
  Frames(1);
  EXPECT_EQ(Entries(), 1u);
  Back();
  EXPECT_FALSE(b);
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(GameBackKeyManagerTest, EveryTypeDoesItsOwnThing) {
  Define("UIFormA", Type::eCloseWithOutAction);
  Define("UIFormB", Type::eCreateOtherWindow, "UIFormC");
  Define("UIFormD", Type::eCallCustomFunction);
  Begin();
  // eCloseWithOutAction plays the window's exit: here an element's callbacks, at once
  engine::GameObject* a = Open("UIFormA");
  auto* element = a->AddComponent<qb::UI_Base>();
  bool exited = false;
  element->SetOutActionEndCallBack([&exited] { exited = true; });
  Back();
  EXPECT_TRUE(exited);
  // The window's end takes its entry off the stack before the next window opens.
  engine::Destroy(a);
  Frames(1);
  // eCreateOtherWindow opens the named window in "PopUp"
  engine::GameObject* b = Open("UIFormB");
  Back();
  EXPECT_THAT(Listed("PopUp"), ::testing::ElementsAre("UIFormC"));
  engine::Destroy(b);
  Frames(1);
  // eCallCustomFunction raises the window's event without data
  engine::GameObject* c = Open("UIFormD");
  int custom = 0;
  // Adds 1 only when data is null, so a final 1 means a single call without data.
  c->GetComponent<qb::UI_Window>()->mCustomCallback.Add([&custom](const engine::PointerEventData* data) { custom += data == nullptr; });
  Back();
  EXPECT_EQ(custom, 1);
}

// The register component adds an entry when its panel is shown and takes it off when hidden. Three
// rounds would reveal entries that pile up or a removal that takes the window's entry instead.
TEST_F(GameBackKeyManagerTest, ARegisterOnAPanelShownAndHiddenLeavesTheStackAsItWas) {
  Define("UIFormA", Type::eDoNoThing);
  Begin();
  Open("UIFormA");
  auto* panel = engine::GameObject::Create("panel");
  // Kept inactive until the fields are set, so that the first enabling already sees them.
  panel->SetActive(false);
  auto* reg = panel->AddComponent<qb::UI_BackKeyEventRegister>();
  reg->mRegisterBackKeyEvent_ = true;
  reg->mTriggerType_ = qb::UI_BackKeyEventRegister::TriggerType::eEnableAndDisable;
  reg->mUIWindowBackKeyEventType_ = Type::eCallCustomFunction;
  int custom = 0;
  reg->mCustomCallback.Add([&custom](const engine::PointerEventData*) { ++custom; });
  for (int i = 0; i < 3; ++i) {
    panel->SetActive(true);
    // No frame passes between showing the panel and counting, so the entry must appear at once:
    // one for the window and one for the panel.
    EXPECT_EQ(Entries(), 2u);
    Back();
    panel->SetActive(false);
    EXPECT_EQ(Entries(), 1u);
  }
  EXPECT_EQ(custom, 3);
}

}  // namespace
}  // namespace corelibtest
