/*
 * Tests how AssetManager loads, names and instantiates templates, using small ones written into a
 * temporary resource root. The fixture also captures log lines as "level text", so tests can
 * search for a message or count a level. A test must write its templates before calling Load,
 * because a second Load does nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NodeFixture.h"
#include "TempResources.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "scene/AssetManager.h"
#include "scene/CCSprite.h"

namespace scenetest {
namespace {

using qb::AssetManager;

// Templates written into a temporary resource root placed before the shipped assets.
class AssetManagerTest : public NodeTest {
 protected:
  // The temporary root is in place before the manager is reset, so the test's own Load finds the
  // files written there.
  void SetUp() override {
    NodeTest::SetUp();
    resources_ = std::make_unique<TempResources>("assets");
    AssetManager::ResetForTests();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(text));
    });
    // Lets debug lines through to the sink; the test of stored names looks for one.
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
  }
  void TearDown() override {
    // The capturing sink holds a pointer to this fixture, so it is taken out first, before
    // anything else in the teardown can log through it.
    engine::Log::SetSink(previousSink_);
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    AssetManager::ResetForTests();
    resources_.reset();
    NodeTest::TearDown();
  }
  void Write(const std::string& path, const nlohmann::json& document) { resources_->Write(path, document); }
  static nlohmann::json NodeTemplate(const std::string& name, int tag) {
    // The extra braces around the component make a JSON array holding one object. The tag is what
    // tells two templates of the same name apart.
    return {{"name", name}, {"components", {{{"type", "CCNode"}, {"fields", {{"_tag", tag}}}}}}};
  }
  int Lines(engine::LogLevel level) const {
    // The space after the number keeps level 1 from matching a line that begins with "10".
    std::string prefix = std::to_string(static_cast<int>(level)) + " ";
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
      return l.rfind(prefix, 0) == 0;
    }));
  }

  std::unique_ptr<TempResources> resources_;
  std::vector<std::string> lines_;
  // Kept so TearDown can put back the sink that was in use before the test.
  engine::Log::Sink previousSink_;
};

TEST_F(AssetManagerTest, LoadsOnceAndLogsEveryStoredName) {
  // given
  Write("Prefabs/Part/TopLine", NodeTemplate("TopLine", 1));
  Write("Prefabs/UI/RdModule/coin", NodeTemplate("coin", 2));
  AssetManager& assets = AssetManager::GetInstance();

  // when
  assets.Load();
  // The count after the first load is the baseline: an unchanged count shows that the second call
  // logged nothing.
  size_t afterFirst = lines_.size();
  assets.Load();

  // then the second call neither loads nor logs
  EXPECT_TRUE(assets.IsLoaded());
  EXPECT_NE(assets.GetPartAsset("TopLine"), nullptr);
  EXPECT_NE(assets.GetRdModuleAsset("coin"), nullptr);
  // A template is stored under the kind its folder gives it, so an RdModule is not found as a
  // Module.
  EXPECT_EQ(assets.GetModuleAsset("coin"), nullptr);
  EXPECT_NE(std::find(lines_.begin(), lines_.end(), "0 TopLine"), lines_.end());
  EXPECT_EQ(lines_.size(), afterFirst);
}

TEST_F(AssetManagerTest, LaterListedTemplateOfOneNameWins) {
  // given two files whose templates share a name
  Write("Prefabs/Part/a_first", NodeTemplate("Shared", 1));
  Write("Prefabs/Part/b_second", NodeTemplate("Shared", 2));

  // when
  AssetManager::GetInstance().Load();

  // then
  auto* copy = AssetManager::GetInstance().InstantiatePart<qb::CCNode>("Shared");
  ASSERT_NE(copy, nullptr);
  // The tag shows which file won: 2 comes from b_second, listed after a_first.
  EXPECT_EQ(copy->GetTag(), 2);
  EXPECT_EQ(copy->gameObject()->name(), "Shared");
  EXPECT_EQ(copy->transform()->parent(), nullptr);
}

TEST_F(AssetManagerTest, MissingNamesGiveNoneAndAreLoggedOnce) {
  AssetManager& assets = AssetManager::GetInstance();
  assets.Load();
  // Compared at the end, so a failed instantiation must not leave an object behind.
  size_t objects = engine::Engine::Current().ObjectCount();

  EXPECT_EQ(assets.GetPartAsset("nothing"), nullptr);
  // A plain lookup of a missing name is silent; the warnings come from instantiating.
  EXPECT_EQ(Lines(engine::LogLevel::Warning), 0);
  EXPECT_EQ(assets.InstantiatePart<qb::CCNode>("nothing"), nullptr);
  EXPECT_EQ(assets.InstantiateRdModule<qb::CCNode>("nothing"), nullptr);
  EXPECT_EQ(assets.InstantiatePart<qb::CCNode>("nothing"), nullptr);

  // Three failed calls give two warnings: one for the part and one for the RdModule. The repeated
  // part request adds none.
  EXPECT_EQ(Lines(engine::LogLevel::Warning), 2);
  EXPECT_EQ(engine::Engine::Current().ObjectCount(), objects);
}

TEST_F(AssetManagerTest, PartWithoutTheComponentGivesNoneButTheCopyStays) {
  // given a part template without a sprite node
  Write("Prefabs/Part/plain", NodeTemplate("plain", 0));
  AssetManager::GetInstance().Load();

  // when
  auto* sprite = AssetManager::GetInstance().InstantiatePart<qb::CCSprite>("plain");

  // then
  EXPECT_EQ(sprite, nullptr);
  // The copy is made before the component is looked for, so it stays in the scene although the
  // caller gets null.
  EXPECT_NE(engine::GameObject::Find("plain"), nullptr);
  EXPECT_EQ(Lines(engine::LogLevel::Warning), 1);
}

TEST_F(AssetManagerTest, SpritesComeFromTheBubblesAtlasOnceLoaded) {
  AssetManager& assets = AssetManager::GetInstance();
  // Sprites are unavailable until Load has run, even for a name that exists.
  EXPECT_EQ(assets.GetSprite("blue"), nullptr);
  assets.Load();
  EXPECT_NE(assets.GetSprite("blue"), nullptr);
  EXPECT_EQ(assets.GetSprite(""), nullptr);

  auto* named = qb::CCSprite::Create("blue");
  auto* plain = qb::CCSprite::Create();
  EXPECT_EQ(named->gameObject()->name(), "CCSprite");
  // The same sprite object is expected, not merely an equal one. The node's object keeps the name
  // "CCSprite" whatever sprite it shows.
  EXPECT_EQ(named->spriteRenderer()->sprite(), assets.GetSprite("blue"));
  EXPECT_GT(named->size().x, 0);
  EXPECT_EQ(plain->spriteRenderer()->sprite(), nullptr);
  EXPECT_EQ(plain->GetContentSize(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace scenetest
