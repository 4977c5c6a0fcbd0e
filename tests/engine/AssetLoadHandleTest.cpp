/*
 * Follows a load handle through its life: asked for, finished by a later frame or by an explicit
 * wait, read as a typed result and released. The fixture prepares one asset of each kind (data,
 * template, sprite and material) and lists them in the catalogue, from which the tests get their
 * handles. Frames only advance when a test calls Step, so the tests decide exactly when an
 * asynchronous load may finish.
 */
#include "engine/io/AssetLoadHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AssetFixture.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/io/AssetCatalog.h"
#include "engine/io/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

using engine::AssetCatalog;
using engine::AssetLoadHandle;
using engine::AssetLoadStatus;
using engine::DataAsset;
namespace Wait = engine::Wait;

namespace {
class AssetLoadHandleTest : public enginetest::AssetTest {
 protected:
  void SetUp() override {
    // Has to come first: the base sets up the temporary root that the writes below go to.
    AssetTest::SetUp();
    Write("Config/GlobalGameConfig.json", R"({"_maxLevelCount": 800})");
    Write("Prefabs/Test/Panel.json", R"({"name": "UISample", "children": [{"name": "btn_close"}]})");
    // The atlas has no file. This generator supplies its pictures, here one 4 by 4 "coin", under
    // the path that the sprite entry names.
    engine::SpriteAtlas::RegisterGenerator("Atlas/test", [] {
      return std::vector<engine::SpriteAtlas::Picture>{{"coin", engine::Bitmap(4, 4)}};
    });
    Catalogue(R"({"address": "GlobalGameConfig", "type": "data", "path": "Config/GlobalGameConfig"},
                 {"address": "UISample", "type": "template", "path": "Prefabs/Test/Panel"},
                 {"address": "coin", "type": "sprite", "path": "Atlas/test", "sprite": "coin"},
                 {"address": "mask", "type": "material", "path": "Test/Mask"})");
  }
  void TearDown() override {
    // The base clears the prefab cache but not the atlas cache, so the generated atlas is dropped
    // here before the engine is torn down.
    engine::SpriteAtlas::ClearCache();
    AssetTest::TearDown();
  }
};

// Adds nothing of its own; a routine needs some component to run on.
class Host : public engine::Component {};

// Awaits a load and notes the frame it resumed in and what it got.
engine::Routine AwaitLoad(std::shared_ptr<AssetLoadHandle> handle, uint64_t& resumedAt,
                          std::shared_ptr<DataAsset>& result) {
  // The handle is a by-value parameter, so the suspended routine keeps it alive. The other two are
  // references to the test's locals, which must outlive the routine.
  co_await Wait::Done(handle);
  resumedAt = engine::Time::frameCount();
  result = handle->Result<DataAsset>();
}
}  // namespace

TEST_F(AssetLoadHandleTest, AnAsynchronousLoadFinishesOnALaterFrameForARoutine) {
  // given a routine that starts a load in frame 1 and awaits it
  engine().Step();
  auto handle = AssetCatalog::LoadAsync("GlobalGameConfig");
  uint64_t resumedAt = 0;
  std::shared_ptr<DataAsset> result;
  auto* host = engine::GameObject::Create("loader")->AddComponent<Host>();
  host->StartRoutine(AwaitLoad(handle, resumedAt, result));
  // then it is not done in the frame it was asked in
  EXPECT_FALSE(handle->IsDone());
  // None is the status of a load still under way, distinct from both Succeeded and Failed.
  EXPECT_EQ(handle->Status(), AssetLoadStatus::None);
  EXPECT_EQ(handle->StatusName(), "None");
  EXPECT_EQ(handle->Result<DataAsset>(), nullptr);
  // and the routine resumes with the asset in the next frame
  engine().Step();
  // Asked for in frame 1 and resumed in frame 2, so the wait costs exactly one frame.
  EXPECT_EQ(resumedAt, 2u);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->document()["_maxLevelCount"], 800);
}

TEST_F(AssetLoadHandleTest, WaitingFinishesAnAsynchronousLoadAtOnce) {
  engine().Step();
  auto handle = AssetCatalog::LoadAsync("GlobalGameConfig");
  // No Step follows, so the load can only be finished by this call.
  handle->WaitForCompletion();
  EXPECT_TRUE(handle->IsDone());
  EXPECT_EQ(handle->Status(), AssetLoadStatus::Succeeded);
}

TEST_F(AssetLoadHandleTest, EachKindComesAsItsOwnTypeOnly) {
  auto data = AssetCatalog::Load("GlobalGameConfig");
  auto templ = AssetCatalog::Load("UISample");
  auto sprite = AssetCatalog::Load("coin");
  auto material = AssetCatalog::Load("mask");
  EXPECT_EQ(data->Kind(), engine::AssetKind::Data);
  EXPECT_EQ(templ->Kind(), engine::AssetKind::Template);
  ASSERT_TRUE(templ->Result<engine::Prefab>());
  EXPECT_EQ(templ->Result<engine::Prefab>()->name(), "UISample");
  // Asking for the wrong type gives null, even though the handle holds a loaded asset.
  EXPECT_EQ(templ->Result<DataAsset>(), nullptr);
  EXPECT_EQ(data->Result<engine::Prefab>(), nullptr);
  ASSERT_TRUE(sprite->Result<engine::Sprite>());
  // Materials are shared: the load gives the very one that Shared returns for that path, unlike
  // templates, which are copied.
  EXPECT_EQ(material->Result<engine::Material>(), engine::Material::Shared("Test/Mask"));
  // Both name the same object, so the copy of a template is made once for the load and not again
  // at each Result call.
  EXPECT_EQ(templ->ResultAddress(), templ->Result<engine::Prefab>().get());
}

TEST_F(AssetLoadHandleTest, EveryTemplateLoadIsACopyOfItsOwn) {
  // a caller may add components to its template without changing another load's or the
  // resource cache's
  auto first = AssetCatalog::Load("UISample")->Result<engine::Prefab>();
  auto second = AssetCatalog::Load("UISample")->Result<engine::Prefab>();
  // Changes the first copy only. The checks below then look at a second load and at the prefab
  // loaded directly by its path, past the catalogue.
  first->AddRootComponent("AssetRefAutoRelease", {{"mKey_", "UISample"}});
  EXPECT_NE(first, second);
  EXPECT_FALSE(second->RootHasComponent("AssetRefAutoRelease"));
  EXPECT_FALSE(engine::Prefab::Load("Prefabs/Test/Panel")->RootHasComponent("AssetRefAutoRelease"));
}

TEST_F(AssetLoadHandleTest, ReleaseLetsGoOfTheResult) {
  auto handle = AssetCatalog::Load("GlobalGameConfig");
  // The shared pointer returned by Result is a temporary that dies with this statement, so the
  // weak one keeps nothing alive. If it has expired after Release, no cache was holding the
  // document either.
  std::weak_ptr<DataAsset> held = handle->Result<DataAsset>();
  handle->Release();
  EXPECT_FALSE(handle->IsValid());
  EXPECT_EQ(handle->Result<DataAsset>(), nullptr);
  EXPECT_TRUE(held.expired());
}
