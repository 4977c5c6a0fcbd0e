/*
 * Runs the three configuration loads of GameManager on a real engine, first against the shipped
 * assets and then against a temporary catalogue with broken ones. The loads are coroutines, so a
 * helper object hosts them and the engine is stepped until they end; only then are the
 * configurations read. A log sink collects what was logged on the way, which is how the tests see
 * failures that the loads do not return. The manager, the asset references and the catalogue
 * outlive a single test and are therefore reset or reloaded around each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "corelib/asset/AssetRefManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetCatalog.h"
#include "engine/render/Sprite.h"
#include "scene/TempResources.h"
#include "services/data/GameManager.h"

namespace servicestest {
namespace {

using qb::AssetRefManager;
using qb::GameManager;

// An empty component, needed because routines are started on a component.
struct Host : engine::Component {};

// A fresh engine and the three loads run one after another, as the loading scene runs them.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    // The sink captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed. Every line goes to lines; only warnings and worse also go to problems.
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    });
    engine::AssetCatalog::Reload();
    manager = GameManager::GetInstance();
  }
  // The managers are reset while the engine still exists, and the sink is restored last so that
  // messages logged during teardown still have a live target. A test's own temporary resources are
  // already destroyed here, since they are locals of the test body.
  void TearDown() override {
    GameManager::ResetForTests();
    AssetRefManager::ResetForTests();
    engine_.reset();
    engine::AssetCatalog::Reload();
    engine::Log::SetSink(previousSink_);
  }
  static engine::Routine LoadAll(GameManager* manager) {
    co_await manager->LoadGlobalConfig();
    co_await manager->LoadItemsConfig();
    co_await manager->LoadCardGroupConfig();
  }
  void LoadAllAndWait() {
    auto loading = engine::GameObject::Create("loader")->AddComponent<Host>()->StartRoutine(LoadAll(manager));
    // Ten frames bound the wait, so a load that never finishes fails the assertion below instead
    // of hanging the run.
    for (int frame = 0; frame < 10 && loading.IsRunning(); ++frame) engine_->Step();
    ASSERT_FALSE(loading.IsRunning());
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::Log::Sink previousSink_;
  std::vector<std::string> lines, problems;
  GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, TheShippedConfigurationAssetsLoadByAddressAndTheirReferencesResolve) {
  EXPECT_EQ(manager->GlobalConfig(), nullptr);
  LoadAllAndWait();
  ASSERT_NE(manager->GlobalConfig(), nullptr);
  ASSERT_NE(manager->ItemsConfig(), nullptr);
  ASSERT_NE(manager->CardGroupConfig(), nullptr);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(problems.empty()) << problems.front();

  AssetRefManager* assets = AssetRefManager::GetInstance();
  const qb::GlobalGameConfig& global = *manager->GlobalConfig();
  EXPECT_EQ(global._maxLevelCount, 800);
  for (const auto& music : {global._mainMusic, global._battleMusic, global.mSound_Element3MatchAudio_})
    EXPECT_NE(assets->LoadAsset<engine::AudioClip>(music), nullptr) << music.guid;
  // every item kind has an icon in the UI atlas, in kind order
  const auto& icons = manager->ItemsConfig()->_datas;
  ASSERT_EQ(icons.size(), 7u);
  for (size_t i = 0; i < icons.size(); ++i) {
    // Each entry's kind must equal its index, so entry 3 describes kind 3 and no kind is missing
    // or listed twice.
    EXPECT_EQ(static_cast<size_t>(icons[i]._type), i);
    EXPECT_NE(assets->LoadAsset<engine::Sprite>(icons[i]._iconRef), nullptr) << i;
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GameManagerTest, TheCardGroupsAreNumberedByPlaceWithNineCardsEach) {
  LoadAllAndWait();
  const qb::CardGroupConfig& cards = *manager->CardGroupConfig();
  ASSERT_FALSE(cards._datas.empty());
  for (size_t g = 0; g < cards._datas.size(); ++g) {
    const qb::CardGroupData& group = cards._datas[g];
    EXPECT_EQ(group._cardGroupId, static_cast<int>(g));
    ASSERT_EQ(group._cardList.size(), 9u) << group._name;
    for (size_t c = 0; c < 9; ++c) EXPECT_EQ(group._cardList[c]._cardId, static_cast<int>(c)) << group._name;
    if (g > 0) {
      // Unlock levels rise strictly from group to group, so the bound on the first group checked
      // after the loop holds for all of them.
      EXPECT_GT(group._unlockLevelId, cards._datas[g - 1]._unlockLevelId);
    }
  }
  EXPECT_GE(cards._datas.front()._unlockLevelId, 40);  // the collection opens at top level 40
}

TEST_F(GameManagerTest, EveryCardGroupHasItsOwnArtForEachOfItsCards) {
  LoadAllAndWait();
  const qb::CardGroupConfig& cards = *manager->CardGroupConfig();
  ASSERT_EQ(cards._datas.size(), 4u);
  AssetRefManager* assets = AssetRefManager::GetInstance();
  std::vector<std::string> pictures;
  for (const qb::CardGroupData& group : cards._datas) {
    for (const auto& ref : {group._iconRef, group._iconBgRef, group._cardBgRef, group._cardGroupTitleBgRef})
      EXPECT_NE(assets->LoadAsset<engine::Sprite>(ref), nullptr) << group._name << " " << ref.guid;
    for (const qb::CardData& card : group._cardList) {
      EXPECT_NE(assets->LoadAsset<engine::Sprite>(card._iconRef), nullptr) << group._name << " " << card._name;
      pictures.push_back(card._iconRef.guid);
    }
  }
  // Sorting brings equal guids together, so one pass over neighbours finds any duplicate: a, b, a
  // becomes a, a, b.
  std::sort(pictures.begin(), pictures.end());
  EXPECT_EQ(std::adjacent_find(pictures.begin(), pictures.end()), pictures.end()) << "a picture serves two cards";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GameManagerTest, CardValuesByKindAndNoneForAnotherKind) {
  LoadAllAndWait();
  const qb::CardGroupConfig& cards = *manager->CardGroupConfig();
  EXPECT_EQ(cards.GetCardValue(qb::CardType::eGold), cards._goldCardValue);
  EXPECT_EQ(cards.GetCardValue(qb::CardType::eSilver), cards._silverCardValue);
  EXPECT_GT(cards._goldCardValue, cards._silverCardValue);
  // The enum can carry a number that is neither gold nor silver; such a card is worth 0.
  EXPECT_EQ(cards.GetCardValue(static_cast<qb::CardType>(2)), 0);
}

TEST_F(GameManagerTest, AnAssetThatCannotBeLoadedLeavesItsFieldEmpty) {
  // given a catalogue whose configuration documents are missing or do not fit
  scenetest::TempResources resources("gm", false);
  auto write = [&](const std::string& path, const std::string& text) {
    resources.WriteBytes(path, ".json", std::vector<uint8_t>(text.begin(), text.end()));
  };
  // All three addresses are listed, but only two documents are written below, so GlobalGameConfig
  // fails because its document is missing and the others because of their content.
  write("AssetCatalog", R"({"entries": [
      {"address": "GlobalGameConfig", "type": "data", "path": "Config/GlobalGameConfig"},
      {"address": "ItemsConfig", "type": "data", "path": "Config/ItemsConfig"},
      {"address": "CardGroupConfig", "type": "data", "path": "Config/CardGroupConfig"}]})");
  // Kind 9 lies above the highest kind, 6, and the text "one" below stands where a number belongs.
  // One misfit deep in a document rejects the whole configuration.
  write("Config/ItemsConfig", R"({"_datas": [{"_type": 9}]})");
  write("Config/CardGroupConfig", R"({"_datas": [{"_cardList": [{"_cardId": "one"}]}]})");
  // The catalogue was already loaded in SetUp, so it has to be read again before the loads can see
  // the temporary entries.
  engine::AssetCatalog::Reload();

  LoadAllAndWait();

  EXPECT_EQ(manager->GlobalConfig(), nullptr);
  EXPECT_EQ(manager->ItemsConfig(), nullptr);
  EXPECT_EQ(manager->CardGroupConfig(), nullptr);
  auto logged = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(logged("_datas[0]._type: expected an item kind from 0 to 6"), 1);
  EXPECT_EQ(logged("_datas[0]._cardList[0]._cardId: expected a whole number"), 1);
  // One line per configuration: the missing document and the two rejected ones end in the same
  // failure message.
  EXPECT_EQ(logged("AssetRefManager LoadAssetAsync Falied"), 3);
}

}  // namespace
}  // namespace servicestest
