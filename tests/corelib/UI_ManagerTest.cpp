/*
 * Drives the window manager through whole scene loads and checks its layers, windows, cameras,
 * sorting orders and log lines. Cases write or spoil the register files first, then call Start,
 * then LoadScene, because the registers are read and the UI root is built along that path. Windows
 * are then created by registered name into a layer, looked up, and removed. The sorting order
 * counter, the per-layer window lists and the added and removed callbacks are the state most cases
 * watch. Released windows are checked after a further frame, when their destruction has taken
 * effect.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "corelib/window/UI_Base.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"

namespace corelibtest {
namespace {

using engine::GameObject;
using qb::UI_Manager;
using qb::UI_ManagerEx;
using AddType = UI_Manager::UIAddType;
using Names = std::vector<std::string>;

class UI_ManagerTest : public WindowTest {};

// Registers and the scene build

TEST_F(UI_ManagerTest, EverySceneGetsARootWithOneNodePerLayerInRegisterOrder) {
  // The names are deliberately not alphabetical, so a sorted result could not pass for register
  // order.
  WriteLayers({{"C", ""}, {"A", ""}, {"B", ""}});
  Start();
  for (const char* scene : {"one", "two"}) {
    LoadScene(scene);
    GameObject* root = GameObject::Find(UI_Manager::uiRootNodeName_);
    ASSERT_NE(root, nullptr) << scene;
    // The root must belong to the scene just loaded, which shows that it is rebuilt per scene and
    // not carried over from "one".
    EXPECT_EQ(root->scene()->name(), scene);
    Names children;
    for (engine::Transform* child : root->transform()->children()) {
      children.push_back(child->gameObject()->name());
      EXPECT_EQ(child->position(), (engine::Vec3{0, 0, 0}));
    }
    EXPECT_EQ(children, (Names{"C", "A", "B"}));
  }
  EXPECT_EQ(manager->GetRegisterLayerNames(), (Names{"C", "A", "B"}));
  EXPECT_TRUE(UI_Manager::IsGlobleDataInitialized());
  EXPECT_EQ(CountLines("Scene Loaded Name = two Mode = Single"), 1);
}

// The first and third records share a path, so "menu" gets UIFormA from the first, then UIFormB
// and UIFormA from the third. Duplicates are kept, and the record for "other" contributes nothing.
TEST_F(UI_ManagerTest, SceneRecordsOfOnePathMergeInTheirOrder) {
  WriteRegister("ZelCoreExData/UI_SceneRegisterData",
                Json::array({{{"scenePath_", "Scenes/menu"}, {"sceneLayerDic_", {{"Common", {"UIFormA"}}}}},
                             {{"scenePath_", "Scenes/other"}, {"sceneLayerDic_", {{"Popup", {"UIFormC"}}}}},
                             {{"scenePath_", "Scenes/menu"},
                              {"sceneLayerDic_", {{"Popup", Json::array()}, {"Common", {"UIFormB", "UIFormA"}}}}}}));
  Start();
  std::vector<int> added;
  // Set before the load because the scene's windows are created during it. The indices run on
  // across the merged records: 0, then 1 and 2.
  manager->OnWindowAdded = [&](const std::string&, int index) { added.push_back(index); };
  LoadScene("menu");
  EXPECT_EQ(Listed("Common"), (Names{"UIFormA", "UIFormB", "UIFormA"}));
  EXPECT_EQ(added, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(manager->IsLayerExist("Popup"));  // an empty list creates nothing
}

TEST_F(UI_ManagerTest, TheFirstCameraOfANameWinsAndTheMainCameraIsTheDefaultAfterALoad) {
  Start();
  // The two cameras named "Ui" are cameras[1] and cameras[2]. Only the first gets registered, and
  // the clash is logged once.
  LoadScene("s", {"Main Camera", "Ui", "Ui"});
  auto cameras = engine::Camera::allCameras();
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(manager->GetRegisterCamera("Ui"), cameras[1]);
  EXPECT_EQ(manager->GetDefaultRegisterCamera(), cameras[0]);
  EXPECT_TRUE(manager->IsCameraRegister(cameras[1]));
  // Lookup by object tells the two apart, although they share a name.
  EXPECT_FALSE(manager->IsCameraRegister(cameras[2]));
  EXPECT_TRUE(manager->IsCameraRegister("Ui"));
  EXPECT_EQ(manager->GetRegisterCamera(""), nullptr);
  EXPECT_EQ(CountLines("当前场景中存在同名Camera Ui"), 1);

  // a default UI camera lasts until the next scene build
  EXPECT_EQ(manager->GetUIDefaultCamera(), engine::Camera::main());
  manager->SetUIDefaultCamera(cameras[1]);
  EXPECT_EQ(manager->GetUIDefaultCamera(), cameras[1]);
  LoadScene("t");
  EXPECT_EQ(manager->GetUIDefaultCamera(), engine::Camera::main());
}

// Each case damages one register and expects exactly one error line. Start and the scene build
// must still complete, with the UI root in place.
TEST_F(UI_ManagerTest, MissingOrMalformedRegistersLogTheirErrorAndLeaveEmptyTables) {
  struct Case {
    const char* label;
    std::function<void()> spoil;
    const char* error;
  };
  std::vector<Case> cases{
      {"missing layers", [this] { resources_->Remove("ZelCoreEx/UI_LayerRegisterData", ".json"); },
       "UI层级数据加载失败"},
      {"not a register", [this] { WriteText("ZelCoreEx/UI_LayerRegisterData", "[]"); }, "UI层级数据加载失败"},
      {"not JSON", [this] { WriteText("ZelCoreEx/UI_LayerRegisterData", "{\"dataList_\": ["); }, "UI层级数据加载失败"},
      {"wrong kind",
       [this] {
         WriteRegister("ZelCoreExData/UI_WindowRegisterData", Json::array({{{"registName_", 5}}}));
       },
       "UI窗体数据加载失败"},
      {"missing scenes", [this] { WriteText("ZelCoreExData/UI_SceneRegisterData", "{}"); }, "UI场景关联数据加载失败"},
  };
  for (const Case& c : cases) {
    // Rebuilds the fixture by hand for each case, so that the log, the files and the manager start
    // fresh and the count of one error holds.
    TearDown();
    SetUp();
    // The damage has to fall between SetUp and Start, since Start would otherwise run on the
    // intact registers.
    c.spoil();
    Start();
    LoadScene("s");
    EXPECT_EQ(CountLines(c.error), 1) << c.label;
    EXPECT_TRUE(UI_Manager::IsGlobleDataInitialized()) << c.label;
    EXPECT_NE(GameObject::Find(UI_Manager::uiRootNodeName_), nullptr) << c.label;
    // A pop-up needs both the layer and the window register, so it fails when either is lost. The
    // scene register only lists windows to open with a scene, so losing it leaves pop-ups working.
    EXPECT_EQ(UI_ManagerEx::PopUpForm<UIFormA>(manager) != nullptr, std::string(c.error) == "UI场景关联数据加载失败")
        << c.label;
  }
}

// The front raycast hit shows who receives touches: the window while the shield is off, the shield
// while it is on, even against a window with a very high order.
TEST_F(UI_ManagerTest, TheShieldIsOffUntilAskedAndThenCoversEveryWindow) {
  Start();
  LoadScene("s");
  EXPECT_FALSE(manager->IsShieldTouches());
  GameObject* window = manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  ASSERT_NE(window, nullptr);
  // Gives the window a graphic, without which the raycast would have nothing on it to hit.
  window->AddComponent<engine::Image>();
  // Changing the counter does not touch windows that already exist, so the order is also set on
  // this window's canvas by hand.
  manager->ResetWindowsSortingOder(20000);  // far above the shield's own order
  window->GetComponent<engine::Canvas>()->SetSortingOrder(manager->GetWindowsSortingOrder());
  // The middle of the 720 by 1280 canvas.
  engine::Vec2 centre{360, 640};
  EXPECT_EQ(engine::UIRaycast::RaycastAll(centre).front()->gameObject(), window);

  manager->ShieldToushes(true);
  LoadScene("t");  // the shield outlives the scene
  window = manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  window->AddComponent<engine::Image>();
  // Reading the counter earlier did not advance it, so the first window created after the reset
  // gets exactly 20000.
  EXPECT_EQ(OrderOf(window), 20000);  // the counter is never reset
  EXPECT_TRUE(manager->IsShieldTouches());
  // The object hit is a child of the shield, so the name is read from its parent.
  EXPECT_EQ(engine::UIRaycast::RaycastAll(centre).front()->gameObject()->transform()->parent()->gameObject()->name(),
            UI_Manager::kShieldName);

  manager->ShieldToushes(false);
  EXPECT_EQ(engine::UIRaycast::RaycastAll(centre).front()->gameObject(), window);
}

// Creation, lookup and removal

TEST_F(UI_ManagerTest, PopUpsStackUpWithConsecutiveOrdersInTheLayersSortingLayer) {
  Start();
  LoadScene("s");
  EXPECT_FALSE(manager->IsLayerExist("Popup"));  // registered and with a node, but no list yet
  EXPECT_FALSE(manager->HasWindowByLayerName("Popup"));

  auto* a = UI_ManagerEx::PopUpForm<UIFormA>(manager);
  auto* b = UI_ManagerEx::PopUpForm<UIFormB>(manager);
  auto* c = UI_ManagerEx::PopUpForm<UIFormC>(manager);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(manager->GetTopWindowByLayerName("Popup"), c->gameObject());
  EXPECT_EQ(OrderOf(b->gameObject()), OrderOf(a->gameObject()) + 1);
  EXPECT_EQ(OrderOf(c->gameObject()), OrderOf(b->gameObject()) + 1);
  auto* canvas = c->GetComponent<engine::Canvas>();
  // The sorting layer's name is the UI layer's name with "UI" in front, so "Popup" gives
  // "UIPopup".
  EXPECT_EQ(canvas->sortingLayerName(), "UIPopup");
  EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
  EXPECT_EQ(c->transform()->parent()->gameObject()->name(), "Popup");
  EXPECT_TRUE(engine::SortingLayers::Has("UIPopup"));

  EXPECT_TRUE(manager->IsLayerExist("Popup"));
  EXPECT_TRUE(UI_ManagerEx::isPopUpFormExit(manager));
  EXPECT_TRUE(UI_ManagerEx::IsPopUpFormExitByName<UIFormB>(manager));
  EXPECT_EQ(manager->GetWindow<UIFormB>(), b);
  // Naming a layer restricts the search to it: the window is open, but in "Popup".
  EXPECT_EQ(manager->GetWindow<UIFormB>("UIFormB", "Common"), nullptr);
  EXPECT_EQ(manager->GetWindow<UIFormA>("UIFormB"), nullptr);  // found, but without that component
  UI_ManagerEx::RemovePopUpForm<UIFormB>(manager);
  // Removing from the middle keeps the others in their order.
  EXPECT_EQ(Listed("Popup"), (Names{"UIFormA", "UIFormC"}));
}

// Whatever the mode, the new window takes the counter's current value and joins the layer as
// usual.
TEST_F(UI_ManagerTest, TheAddModeNeverChangesTheResult) {
  Start();
  LoadScene("s");
  for (AddType mode : {AddType::eNone, AddType::eMonopolize, AddType::eSuperposition}) {
    int before = manager->GetWindowsSortingOrder();
    auto* window = manager->CreateAndAddWindowByName<UIFormA>("Popup", mode);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OrderOf(window->gameObject()), before);
    EXPECT_EQ(manager->GetWindowCountInLayer("Popup"), 1);
    // Empties the layer so that the next mode starts from nothing and the count of 1 holds again.
    manager->RemoveAllWindowByLayerName("Popup");
  }
}

// Removal by name takes the first match in list order, which leaves the later window findable
// under the same name.
TEST_F(UI_ManagerTest, TheEarlierOfTwoSameNamedWindowsGoesFirst) {
  Start();
  LoadScene("s");
  GameObject* first = manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  GameObject* second = manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  std::vector<std::pair<std::string, int>> removed;
  manager->OnWindowRemoved = [&](const std::string& layer, int count) { removed.emplace_back(layer, count); };

  EXPECT_TRUE(manager->RemoveWindowByName("Popup", "UIFormA", true));
  Frames(1);
  EXPECT_FALSE(engine::Handle<GameObject>(first));
  EXPECT_EQ(manager->GetWindow<GameObject>("UIFormA"), second);
  // The callback reports the count from before the removal: two windows were listed, so it gives
  // 2.
  EXPECT_EQ(removed, (std::vector<std::pair<std::string, int>>{{"Popup", 2}}));

  // without release the window stays in the scene, unlisted
  EXPECT_TRUE(manager->RemoveWindowByName("UIFormA", false, 0));
  // The name is no longer listed, so a repeated removal reports false.
  EXPECT_FALSE(manager->RemoveWindowByName("UIFormA", false, 0));
  // An unlisted window is refused even with release requested, so it must survive the following
  // frame.
  EXPECT_FALSE(manager->RemoveWindowByObj(second, true));
  Frames(1);
  EXPECT_TRUE(engine::Handle<GameObject>(second));
}

TEST_F(UI_ManagerTest, CountsLeaveOutTopMostAndNamedWindowsButKeepDeadEntries) {
  Start();
  LoadScene("s");
  manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  GameObject* b = manager->CreateAndAddWindowByName<GameObject>("UIFormB", "Popup", AddType::eNone);
  manager->CreateAndAddWindowByName<GameObject>("UIFormC", "TopMost", AddType::eNone);
  // UIFormA and UIFormB count, while UIFormC in "TopMost" is left out. Excluding UIFormA by name
  // then leaves 1.
  EXPECT_EQ(manager->GetAllUIWindowCount(), 2);
  EXPECT_EQ(manager->GetUIWindowCountExcept({"UIFormA"}), 1);

  // a window destroyed by other means stays listed and counted, but lookups pass over it
  engine::DestroyImmediate(b);
  EXPECT_EQ(manager->GetAllUIWindowCount(), 2);
  EXPECT_FALSE(manager->IsWindowExist("UIFormB"));
  EXPECT_EQ(Listed("Popup"), (Names{"UIFormA", "-"}));
  // The top entry is the dead one. The lookup returns null and does not fall back to UIFormA
  // beneath it.
  EXPECT_EQ(manager->GetTopWindowByLayerName("Popup"), nullptr);
}

// UIFormB is the reference window, and what counts is the sorting order, not the place in the
// list. With 5, 6, 7 UIFormC closes; with 7, 6, 5 UIFormA closes although it was opened first;
// equal orders close nothing.
TEST_F(UI_ManagerTest, ClosingWindowsAboveTakesOnlyStrictlyHigherOrders) {
  struct Case {
    std::vector<int> orders;
    Names left;
  };
  for (const Case& c : std::vector<Case>{{{5, 6, 7}, {"UIFormA", "UIFormB"}},
                                         {{6, 6, 6}, {"UIFormA", "UIFormB", "UIFormC"}},
                                         {{7, 6, 5}, {"UIFormB", "UIFormC"}}}) {
    TearDown();
    SetUp();
    Start();
    LoadScene("s");
    std::vector<GameObject*> windows{manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone),
                                     manager->CreateAndAddWindowByName<GameObject>("UIFormB", "Popup", AddType::eNone),
                                     manager->CreateAndAddWindowByName<GameObject>("UIFormC", "Popup", AddType::eNone)};
    // Taken while the windows are alive, because a handle turns false once its object is destroyed
    // and so can be tested safely afterwards.
    std::vector<engine::Handle<GameObject>> handles(windows.begin(), windows.end());
    // Replaces the consecutive orders given at creation with those of the case.
    for (size_t i = 0; i < 3; ++i) windows[i]->GetComponent<engine::Canvas>()->SetSortingOrder(c.orders[i]);

    manager->CloseSameLayerAllWindowUpon("UIFormB", "Popup");
    EXPECT_EQ(Listed("Popup"), c.left) << c.orders[0];
    // The list shrinks at once, but the closed windows are only expected to be gone after a frame.
    Frames(1);
    const Names all{"UIFormA", "UIFormB", "UIFormC"};
    for (size_t i = 0; i < 3; ++i) {
      bool kept = std::find(c.left.begin(), c.left.end(), all[i]) != c.left.end();
      EXPECT_EQ(static_cast<bool>(handles[i]), kept) << all[i] << " with orders " << c.orders[0];
    }
  }
}

// An unknown window or layer name returns null without a log line. A window that is registered but
// whose template cannot be loaded returns null and logs.
TEST_F(UI_ManagerTest, UnregisteredNamesGiveNothingQuietlyAndMissingTemplatesAreLogged) {
  Json windows =
      Json::array({WindowRecord("UIFormA"), {{"registName_", "Broken"}, {"windowTemplate_", "UI/Test/none"}}});
  WriteRegister("ZelCoreExData/UI_WindowRegisterData", windows);
  Start();
  LoadScene("s");
  EXPECT_EQ(manager->CreateAndAddWindowByName<GameObject>("Nope", "Popup", AddType::eNone), nullptr);
  EXPECT_EQ(manager->CreateAndAddWindowByName<GameObject>("UIFormA", "NoLayer", AddType::eNone), nullptr);
  EXPECT_EQ(CountLines("Window Create Faild"), 0);
  EXPECT_EQ(manager->CreateAndAddWindowByName<GameObject>("Broken", "Popup", AddType::eNone), nullptr);
  EXPECT_EQ(CountLines("Window Create Faild : Name = Broken LayerName = Popup"), 1);
  // The failed creations must not leave an empty "Popup" list behind.
  EXPECT_FALSE(manager->IsLayerExist("Popup"));
}

TEST_F(UI_ManagerTest, AWindowRegisteredByReferenceComesThroughTheCatalogue) {
  // given UIFormA registered by reference (its direct template left beside it) and UIFormB by a
  // reference the catalogue does not have
  constexpr const char* kGuid = "aaaabbbbccccddddeeeeffff00001111";
  // The referenced template is stored under a different name from the direct one, and the
  // catalogue entry below maps the guid to it.
  WriteTemplate("UIFormA_ref", CanvasWindow("UIFormA"));
  WriteCatalog(Json::array({{{"guid", kGuid}, {"type", "template"}, {"path", "UI/Test/UIFormA_ref"}}}));
  Json a = WindowRecord("UIFormA");
  // This flag selects the reference over the direct template that the record still carries.
  a["mUseWindowRefTemplate_"] = true;
  a["windowTemplateRef_"] = kGuid;
  Json b = WindowRecord("UIFormB");
  b["mUseWindowRefTemplate_"] = true;
  b["windowTemplateRef_"] = "00000000000000000000000000000000";
  WriteRegister("ZelCoreExData/UI_WindowRegisterData", Json::array({a, b}));
  Start();
  LoadScene("s");

  // then A comes from the catalogue and counts as a reference of its template
  GameObject* window = manager->CreateAndAddWindowByName<GameObject>("UIFormA", "Popup", AddType::eNone);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qb::AssetRefManager::GetInstance()->GetRefCountByKey(kGuid), 1);
  EXPECT_TRUE(manager->GetRegisterTemplateObjRefDic().contains("UIFormA"));
  // A window loaded by reference is kept in the reference table only, not among the directly
  // loaded prototypes.
  EXPECT_FALSE(manager->GetRegisterPrototypeWindowDic().contains("UIFormA"));

  // and B fails in both forms, logged
  EXPECT_EQ(UI_ManagerEx::PopUpForm<UIFormB>(manager), nullptr);
  // The asynchronous form returns a routine, which needs a component to run on; this one serves
  // only as its host.
  auto* host = GameObject::Create("host")->AddComponent<qb::UI_Base>();
  std::vector<UIFormB*> results;
  host->StartRoutine(manager->CreateAndAddWindowByNameAsync<UIFormB>(
      "Popup", AddType::eNone, "", [&](UIFormB* created) { results.push_back(created); }));
  Frames(2);
  // The callback still runs on failure, exactly once and with null, so callers are not left
  // waiting.
  EXPECT_EQ(results, std::vector<UIFormB*>{nullptr});
  // One line from the direct attempt and one from the routine.
  EXPECT_EQ(CountLines("Window Create Faild : Name = UIFormB LayerName = Popup"), 2);
}

// With autoRegister_ set, creation does not assign an order. The window registers itself at its
// Start, in the layer it names, and takes its order there.
TEST_F(UI_ManagerTest, ASelfRegisteringWindowTakesItsOrderAtItsStart) {
  WriteTemplate("UIFormA", CanvasWindow("UIFormA", {{"autoRegister_", true}, {"registerLayerName_", "Common"}}));
  WriteTemplate("UIFormB", CanvasWindow("UIFormB", {{"autoRegister_", true}}));
  Start();
  LoadScene("s");
  auto* a = manager->CreateAndAddWindowByName<UIFormA>("Popup", AddType::eNone);
  auto* b = manager->CreateAndAddWindowByName<UIFormB>("Popup", AddType::eNone);
  // Both windows exist, yet the counter has not moved, because neither has started.
  EXPECT_EQ(manager->GetWindowsSortingOrder(), 0);
  Frames(1);

  // A registered itself in "Common" as well, moving under that layer's node
  EXPECT_EQ(Listed("Common"), Names{"UIFormA"});
  // Self-registration adds an entry without removing the one from creation, so UIFormA is now
  // listed in two layers.
  EXPECT_EQ(Listed("Popup"), (Names{"UIFormA", "UIFormB"}));
  EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "Common");
  EXPECT_EQ(OrderOf(a->gameObject()), 0);
  EXPECT_EQ(a->GetComponent<engine::Canvas>()->sortingLayerName(), "UICommon");
  // Only UIFormA used up an order. UIFormB logs an error and stays where it was created.
  EXPECT_EQ(manager->GetWindowsSortingOrder(), 1);
  // B names no layer
  EXPECT_EQ(CountLines("窗体 UIFormB 未选择将注册的UI层级"), 1);
  EXPECT_EQ(b->transform()->parent()->gameObject()->name(), "Popup");
}

TEST_F(UI_ManagerTest, ALayerIsClearedAsAWholeAndACloseRemovesAndDestroys) {
  Start();
  LoadScene("s");
  std::vector<std::pair<std::string, int>> removed;
  manager->OnWindowRemoved = [&](const std::string& layer, int count) { removed.emplace_back(layer, count); };
  auto* a = UI_ManagerEx::PopUpForm<UIFormA>(manager);
  UI_ManagerEx::PopUpForm<UIFormB>(manager);
  // Lets the destruction be observed later, when the raw pointer may no longer be used.
  engine::Handle<UIFormA> handle(a);

  a->Close(false);
  EXPECT_EQ(Listed("Popup"), Names{"UIFormB"});
  manager->RemoveAllWindowByLayerName("Popup");
  // An unknown layer is ignored: no callback fires for it, as the recorded calls below show.
  manager->RemoveAllWindowByLayerName("Nowhere");
  // Clearing removes the entries but keeps the layer's list, so the layer exists with a count of
  // 0.
  EXPECT_TRUE(manager->IsLayerExist("Popup"));
  EXPECT_EQ(manager->GetWindowCountInLayer("Popup"), 0);
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(manager->HasWindowByLayerName("Popup"));
  // Counts from before each removal: 2 when UIFormA closed, then 1 when the layer was cleared of
  // UIFormB.
  EXPECT_EQ(removed, (std::vector<std::pair<std::string, int>>{{"Popup", 2}, {"Popup", 1}}));

  // a window that is not listed is destroyed directly
  auto* loose = GameObject::Create("loose")->AddComponent<UIFormC>();
  engine::Handle<UIFormC> looseHandle(loose);
  loose->Close(true);
  Frames(1);
  EXPECT_FALSE(looseHandle);
}

// Both routines run on one host and call back in the order they were started: first the new
// window, then null for the unregistered layer.
TEST_F(UI_ManagerTest, TheRoutineFormCallsBackWithTheWindowOrNothing) {
  Start();
  LoadScene("s");
  auto* host = GameObject::Create("host")->AddComponent<qb::UI_Base>();
  std::vector<UIFormB*> results;
  host->StartRoutine(manager->CreateAndAddWindowByNameAsync<UIFormB>(
      "Popup", AddType::eNone, "", [&](UIFormB* window) { results.push_back(window); }));
  host->StartRoutine(manager->CreateAndAddWindowByNameAsync<UIFormB>(
      "Nowhere", AddType::eNone, "", [&](UIFormB* window) { results.push_back(window); }));
  Frames(2);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], manager->GetWindow<UIFormB>());
  EXPECT_EQ(results[1], nullptr);
}

}  // namespace
}  // namespace corelibtest
