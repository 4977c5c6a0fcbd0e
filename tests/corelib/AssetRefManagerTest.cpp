/*
 * The tests drive a reference-counting asset manager through a small catalogue written afresh in
 * SetUp, and read the results from return values, counts and log lines. Two counting rules run
 * side by side: a template's count is its number of live instances, while a data asset's count
 * goes up with a successful load and down with a release. Counts belong to the key a caller used,
 * so one asset reached by address and by GUID has two separate counts. Routine loads are started
 * on a host component and need frames to finish unless the key is already cached.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "corelib/asset/AssetRefAutoRelease.h"
#include "corelib/asset/ReleaseObjectsHelper.h"
#include "corelib/window/UI_Base.h"

namespace corelibtest {
namespace {

using engine::DataAsset;
using engine::GameObject;
using engine::Prefab;
using qb::AssetRefManager;

constexpr const char* kPanelGuid = "0123456789abcdef0123456789abcdef";

// The catalogue holds a template "Panel" (also by GUID), a data asset "Config" and a key whose
// document is missing.
class AssetRefManagerTest : public WindowTest {
 protected:
  // The documents and the catalogue are written before the manager is fetched and before any load.
  // "Gone" has a catalogue entry but no document, which makes it fail differently from a key the
  // catalogue lacks.
  void SetUp() override {
    WindowTest::SetUp();
    WriteText("UI/Test/Panel", R"({"name": "Panel", "components": [{"type": "UI_Base"}]})");
    WriteText("Config/Config", R"({"value": 3})");
    WriteCatalog(
        Json::array({{{"address", "Panel"}, {"guid", kPanelGuid}, {"type", "template"}, {"path", "UI/Test/Panel"}},
                     {{"address", "Config"}, {"type", "data"}, {"path", "Config/Config"}},
                     {{"address", "Gone"}, {"type", "data"}, {"path", "Config/Gone"}}}));
    assets = AssetRefManager::GetInstance();
    // Routines need a component to run on; this one stays alive for the whole test so that pending
    // loads can finish.
    host = GameObject::Create("host")->AddComponent<qb::UI_Base>();
  }
  AssetRefManager* assets = nullptr;
  qb::UI_Base* host = nullptr;
};

TEST_F(AssetRefManagerTest, ATemplateCountsItsLiveInstancesAndGoesWithTheLast) {
  // given a template loaded twice and instantiated three times
  auto panel = assets->LoadAsset<Prefab>("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(assets->LoadAsset<Prefab>("Panel"), panel);
  // Two loads leave the count at zero, because loading a template does not count, only
  // instantiating it does.
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 0);
  // Instances made by the template itself and by the manager must count alike, so the list mixes
  // both ways.
  std::vector<GameObject*> instances{panel->Instantiate(), assets->InstantiateSceneObject("Panel"),
                                     panel->Instantiate()};
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 3);
  // The instance carries its key in this component, which ties its destruction to the right count.
  EXPECT_EQ(instances[1]->GetComponent<qb::AssetRefAutoRelease>()->Key(), "Panel");

  // when they are destroyed one by one, then the handle goes with the third
  engine::DestroyImmediate(instances[0]);
  engine::DestroyImmediate(instances[1]);
  // Three instances less two leave one, so no release may have been logged yet.
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 1);
  EXPECT_EQ(CountLines("AssetRefManager ReleaseAsset Success: Panel"), 0);
  engine::DestroyImmediate(instances[2]);
  EXPECT_EQ(CountLines("AssetRefManager ReleaseAsset Success: Panel"), 1);
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 0);
  // The last instance already released the key, so there is nothing left to release and the call
  // reports false.
  EXPECT_FALSE(assets->Release("Panel"));
}

TEST_F(AssetRefManagerTest, ADataAssetIsCountedPerLoad) {
  auto config = assets->LoadAsset<DataAsset>("Config");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->document().at("value"), 3);
  EXPECT_EQ(assets->LoadAsset<DataAsset>("Config"), config);
  // Both loads returned the same object, yet each of them added one to the count.
  EXPECT_EQ(assets->GetRefCountByKey("Config"), 2);
  // Release returns true only when it drops the last reference: here the count goes from 2 to 1
  // and gives false, then from 1 to 0 and gives true.
  EXPECT_FALSE(assets->Release(config));
  EXPECT_EQ(assets->GetRefCountByKey("Config"), 1);
  EXPECT_TRUE(assets->Release(config));
  EXPECT_EQ(assets->GetRefCountByKey("Config"), 0);
  // the key is forgotten: a new load starts afresh
  EXPECT_NE(assets->LoadAsset<DataAsset>("Config"), nullptr);
  EXPECT_EQ(assets->GetRefCountByKey("Config"), 1);
}

TEST_F(AssetRefManagerTest, ATemplateNeverInstantiatedIsReleasedByItsKey) {
  ASSERT_NE(assets->LoadAsset<Prefab>(engine::AssetReference{kPanelGuid}), nullptr);
  // With no instances the count is already zero, but the key is still held, so an explicit release
  // succeeds. This differs from a key whose last instance has gone, where the same call gives
  // false.
  EXPECT_TRUE(assets->Release(kPanelGuid));
  EXPECT_EQ(assets->GetRefCountByKey(kPanelGuid), 0);
  // the same template by address is a key of its own
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 0);
}

TEST_F(AssetRefManagerTest, UnmanagedInstancesAndUnknownKeysTouchNoCount) {
  auto panel = assets->LoadAsset<Prefab>("Panel");
  GameObject* loose = GameObject::Create("loose");
  // Destroying an object whose component holds no key must leave the loaded template's count
  // alone.
  loose->AddComponent<qb::AssetRefAutoRelease>();  // no key
  engine::DestroyImmediate(loose);
  // Raising the count of a key that was never loaded must not create an entry, or the count below
  // would read 5.
  assets->IncreaseRefCountByKey("Never", 5);
  EXPECT_EQ(assets->GetRefCountByKey("Never"), 0);
  EXPECT_FALSE(assets->Release("Never"));
  // This asset was built by hand and did not come from the manager, so releasing it by object
  // finds no key.
  EXPECT_FALSE(assets->Release(std::make_shared<DataAsset>("x", Json::object())));
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 0);
  // a cached asset asked for as another type gives nothing
  EXPECT_EQ(assets->LoadAsset<DataAsset>("Panel"), nullptr);
  EXPECT_NE(panel, nullptr);
}

TEST_F(AssetRefManagerTest, FailedLoadsLeaveNoTraceAndSayWhy) {
  EXPECT_EQ(assets->LoadAsset<DataAsset>("Gone"), nullptr);
  EXPECT_EQ(assets->LoadAsset<DataAsset>("Unknown"), nullptr);
  // The list starts with a non-null asset, so the null at index 1 can only have come from the
  // callback, and a size of two shows that it ran once.
  std::vector<std::shared_ptr<DataAsset>> results{std::make_shared<DataAsset>("", Json())};
  host->StartRoutine(assets->LoadAssetAsync<DataAsset>(
      "Gone", [&](std::shared_ptr<DataAsset> loaded) { results.push_back(std::move(loaded)); }));
  // A null callback is allowed: the failed load must still run to its end and log under the GUID
  // it was asked for.
  host->StartRoutine(
      assets->LoadAssetAsync<Prefab>(engine::AssetReference{"ffffffffffffffffffffffffffffffff"}, nullptr));
  Frames(2);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], nullptr);
  // The log differs by case: direct loads report an error, a routine load of a key with a missing
  // document reports a coloured information line, and a routine load of an unknown GUID reports an
  // error.
  EXPECT_EQ(CountLines("E AssetRefManager LoadAsset Falied: Gone Failed"), 1);
  EXPECT_EQ(CountLines("E AssetRefManager LoadAsset Falied: Unknown Failed"), 1);
  EXPECT_EQ(CountLines("I <color=#ff0000>AssetRefManager LoadAssetAsync Falied: Gone Failed</color>"), 1);
  EXPECT_EQ(CountLines("E AssetRefManager LoadAssetAsync Falied: ffffffffffffffffffffffffffffffff Failed"), 1);
  EXPECT_EQ(assets->GetRefCountByKey("Gone"), 0);
}

TEST_F(AssetRefManagerTest, RoutineLoadsServeACachedKeyAtOnceAndShareAnOverlappingLoad) {
  std::vector<std::shared_ptr<DataAsset>> results;
  auto note = [&](std::shared_ptr<DataAsset> loaded) { results.push_back(std::move(loaded)); };

  // two loads of an uncached key that overlap finish on a later frame with one asset
  auto first = host->StartRoutine(assets->LoadAssetAsync<DataAsset>("Config", note));
  host->StartRoutine(assets->LoadAssetAsync<DataAsset>("Config", note));
  // Starting the routine must not call back at once for an uncached key; the results come only
  // after frames have run.
  EXPECT_TRUE(results.empty());
  Frames(2);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NE(results[0], nullptr);
  EXPECT_EQ(results[0], results[1]);
  // The overlapping loads share one asset but count separately, so two releases are needed to let
  // it go.
  EXPECT_EQ(assets->GetRefCountByKey("Config"), 2);
  EXPECT_FALSE(first.IsRunning());

  // a cached key calls back before the routine first waits
  host->StartRoutine(assets->LoadAssetAsync<DataAsset>("Config", note));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[2], results[0]);
}

TEST_F(AssetRefManagerTest, TheRoutineInstantiationMakesOneCountedInstance) {
  GameObject* made = nullptr;
  host->StartRoutine(assets->InstantiateSceneObjectAsync("Panel", [&](GameObject* instance) { made = instance; }));
  Frames(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Panel");
  // The load inside the routine adds nothing; the single count comes from the instance.
  EXPECT_EQ(assets->GetRefCountByKey("Panel"), 1);
}

TEST_F(AssetRefManagerTest, TheReleaseHelperDestroysItsObjectsWithItself) {
  auto* helper = GameObject::Create("helper")->AddComponent<qb::ReleaseObjectsHelper>();
  GameObject* a = GameObject::Create("a");
  GameObject* gone = GameObject::Create("gone");
  // The same object is added twice and another is destroyed before the helper, so the list holds a
  // duplicate and a dead entry when the helper goes.
  helper->AddReleaseObject(a);
  helper->AddReleaseObject(a);
  helper->AddReleaseObject(gone);
  engine::DestroyImmediate(gone);
  // The handle turns false once its object is destroyed, which the raw pointer could not show.
  engine::Handle<GameObject> watch(a);
  engine::DestroyImmediate(helper->gameObject());
  Frames(1);
  EXPECT_FALSE(watch);
  EXPECT_EQ(CountLines("<color=#00ff00>Will Release a</color>"), 1);
  // The shorter text matches any release line, so a total of one proves that the duplicate was
  // released once and the dead object was skipped.
  EXPECT_EQ(CountLines("Will Release"), 1);
}

}  // namespace
}  // namespace corelibtest
