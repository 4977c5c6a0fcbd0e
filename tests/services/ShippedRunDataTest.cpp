// The shipped "RunData" tables: each loads, holds the rows the game relies on, names pictures
// that exist and terms that translate.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <vector>

#include "board/pack/LevelManager.h"
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/render/Sprite.h"
#include "services/fields/FieldRecord.h"
#include "services/tables/RDChallengeData.h"
#include "services/tables/RDDailyBonusData.h"
#include "services/tables/RDDailyTaskData.h"
#include "services/tables/RDDrillData.h"
#include "services/tables/RDHelpData.h"
#include "services/tables/RDItemData.h"
#include "services/tables/RDLeaderBoardData.h"
#include "services/tables/RDLevelPropData.h"
#include "services/tables/RDShopData.h"
#include "services/tables/RDTeachData.h"
#include "services/tables/RDUnicornData.h"
#include "services/tables/RunDataManager.h"

using namespace qb;
using ::testing::ElementsAre;

namespace {
// Gives each test a freshly loaded set of tables and checks their rows against what the game reads
// from them: enumerations, level packs and translations. SetUp diverts the log before anything
// loads, so lines of Warning or above land in problems, and the tests then fetch tables by type
// through Table. For pictures, AddPictures walks a table's field list with PictureCollector and
// appends to one flat list of places and sprite references. The last test resolves each entry of
// that list and measures it with OpaqueShare.
class ShippedRunDataTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The sink goes in before the reset and Load below, so that warnings raised while loading are
    // caught too.
    oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      // The line arrives as a view, so a string of its own is built to outlast the call.
      if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    });
    engine::Localization::Reset();
    RunDataManager::ResetForTests();
    RunDataManager::GetInstance()->Load();
  }
  void TearDown() override {
    RunDataManager::ResetForTests();
    // The sink captures this, so the earlier one must be back before the fixture is destroyed.
    engine::Log::SetSink(oldSink_);
    EngineTest::TearDown();
  }
  // Throws instead of asserting because it has to return a reference; GoogleTest reports the
  // exception as a failure of the test. The local shared_ptr ends here, so the reference is good
  // only while the manager holds the table: don't reset the manager while using one.
  template <class T>
  T& Table() {
    std::shared_ptr<T> table = RunDataManager::GetInstance()->GetRunDataAsset<T>();
    if (!table) throw std::runtime_error("a table is missing");
    return *table;
  }
  static void ExpectTerm(const std::string& term) { EXPECT_TRUE(engine::Localization::HasTranslation(term)) << term; }

  std::vector<std::string> problems;

 private:
  engine::Log::Sink oldSink_;
};

// Every picture a table names, with where it stands.
class PictureCollector {
 public:
  // Nested collectors share the same output list by reference and differ only in their path
  // prefix, so the list must outlive them all.
  explicit PictureCollector(std::vector<std::pair<std::string, SpriteRef>>& out, std::string where = "")
      : out_(out), where_(std::move(where)) {}
  // The callback that T::Fields invokes for each member. A member handed over as "coinDatas" to a
  // collector at "RDShopData" is visited as "RDShopData.coinDatas", and its third row as
  // "RDShopData.coinDatas[2]".
  template <class T>
  void operator()(const char* name, const T& member) {
    Visit(member, where_ + "." + name);
  }
  template <FieldRecord T>
  void Collect(const T& record) {
    T::Fields(record, *this);
  }

 private:
  // The one overload that records something. Being no template, it wins over the templates below
  // for a SpriteRef.
  void Visit(const SpriteRef& sprite, const std::string& where) { out_.emplace_back(where, sprite); }
  // The FieldRecord constraint makes this a better match than the catch-all at the end, so nested
  // records are opened up and not skipped.
  template <FieldRecord T>
  void Visit(const T& record, const std::string& where) {
    PictureCollector inner(out_, where);
    T::Fields(record, inner);
  }
  template <class T>
  void Visit(const std::vector<T>& list, const std::string& where) {
    for (size_t i = 0; i < list.size(); ++i) Visit(list[i], where + "[" + std::to_string(i) + "]");
  }
  // Keys are written as numbers, so enumeration and integer keys both work; a map keyed by strings
  // would not compile here.
  template <class K, class V>
  void Visit(const std::map<K, V>& map, const std::string& where) {
    for (const auto& [key, value] : map) Visit(value, where + "." + std::to_string(static_cast<int>(key)));
  }
  // Ends the walk for numbers, strings and whatever has no overload above. A container type
  // without its own overload also lands here and its pictures go uncollected, so a table that
  // gains one needs a new Visit.
  template <class T>
  void Visit(const T&, const std::string&) {}

  std::vector<std::pair<std::string, SpriteRef>>& out_;
  std::string where_;
};

template <class T>
void AddPictures(const T& table, const char* name, std::vector<std::pair<std::string, SpriteRef>>& out) {
  PictureCollector(out, name).Collect(table);
}

// The share of a sprite's pixels that are mostly opaque.
double OpaqueShare(const engine::Sprite& sprite) {
  const engine::Bitmap& page = *sprite.texture();
  // The rectangle is in pixels of the whole page, which is why the loops start at r.x and r.y and
  // not at 0.
  engine::RectInt r = sprite.rect();
  int opaque = 0;
  // Pixels are four bytes each, row by row, with alpha last. On a page 256 wide, x 10 and y 2 give
  // (2 * 256 + 10) * 4 + 3 = 2091. An alpha of exactly 128 does not count.
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      if (page.pixels()[(static_cast<size_t>(y) * page.width() + x) * 4 + 3] > 128) ++opaque;
  // The cast comes before the division, which would otherwise be done in whole numbers. An empty
  // rectangle gives 0/0, not a number, and so fails the comparison in the picture test.
  return static_cast<double>(opaque) / (r.width * r.height);
}
}  // namespace

TEST_F(ShippedRunDataTest, EveryTableLoadsOnceAndCleanly) {
  std::set<std::string> names;
  for (const auto& table : RunDataManager::GetInstance()->runDataCache) names.insert(table->name);
  // Whole sets are compared, so a missing table fails as well as an unexpected one; a new table
  // has to be added here.
  EXPECT_EQ(names, (std::set<std::string>{"RDChallengeData", "RDDailyBonusData", "RDDailyTaskData", "RDDrillData",
                                          "RDHelpData", "RDItemData", "RDLeaderBoardData", "RDLevelPropData",
                                          "RDShopData", "RDTeachData", "RDUnicornData"}));
  EXPECT_THAT(problems, ::testing::IsEmpty());
}

TEST_F(ShippedRunDataTest, TheShopSellsTheSuperPackTheAdRemovalAndCoinsUnderUniqueIds) {
  auto& shop = Table<RDShopData>();
  // Both lists share one multiset, so an id used once as a gift and once as a coin pack counts 2
  // and fails.
  std::multiset<int> ids;
  for (const auto& pack : shop.giftDatas) ids.insert(pack.payid);
  for (const auto& pack : shop.coinDatas) ids.insert(pack.payid);
  for (int id : ids) EXPECT_EQ(ids.count(id), 1u) << "pay id " << id;
  ASSERT_FALSE(shop.coinDatas.empty());
  // Asserted, since the next line dereferences the result.
  ASSERT_NE(shop.GetRemoveData(7), nullptr);
  EXPECT_FALSE(shop.GetRemoveData(7)->isRemoveAds);
  ASSERT_NE(shop.GetRemoveData(8), nullptr);
  EXPECT_TRUE(shop.GetRemoveData(8)->isRemoveAds);
  for (const auto& pack : shop.giftDatas) {
    ExpectTerm(pack.name);
    EXPECT_FALSE(pack.propvec.empty()) << pack.payid;
    EXPECT_GT(pack.iprice, 0);
  }
  for (const auto& pack : shop.coinDatas) EXPECT_GT(pack.coinNum, 0) << pack.payid;
}

TEST_F(ShippedRunDataTest, ThereAreSevenDailyTasksWithSevenTargetsAndRewardsEach) {
  const auto& tasks = Table<RDDailyTaskData>();
  ASSERT_EQ(tasks.data.size(), 7u);
  for (const auto& task : tasks.data) {
    // The number of tasks is exact, but the lists may be longer than seven: 8 targets pass, 6
    // fail.
    EXPECT_GE(task.task_ask.size(), 7u) << task.task_describe;
    EXPECT_GE(task.task_reward.size(), 7u) << task.task_describe;
    for (int32_t ask : task.task_ask) EXPECT_GT(ask, 0) << task.task_describe;
    ExpectTerm(task.task_describe);
  }
}

TEST_F(ShippedRunDataTest, EveryItemHasAnIconAndEveryBoosterItsShopEntryAndHelpPage) {
  std::set<ItemType> icons;
  for (const auto& [type, item] : Table<RDItemData>().itemDatas) icons.insert(type);
  // Exactly seven keys, together with each of 0 to 6 being present, leaves no room for another
  // key.
  EXPECT_EQ(icons.size(), 7u);
  for (int t = 0; t <= 6; ++t) EXPECT_TRUE(icons.count(static_cast<ItemType>(t))) << t;

  std::vector<int> boosters;
  for (const auto& [type, prop] : Table<RDLevelPropData>().propDatas) {
    boosters.push_back(static_cast<int>(type));
    EXPECT_GT(prop.tb_x3, 0);
    ExpectTerm(prop.item_name);
    ExpectTerm(prop.item_useinfo);
  }
  EXPECT_THAT(boosters, ElementsAre(1, 2, 3, 4));

  int page = 0;
  for (const auto& [number, help] : Table<RDHelpData>().propDatas) {
    // With keys 1, 2, 4 the third step compares 4 with 3 and fails.
    EXPECT_EQ(number, ++page) << "help pages run 1..n without gaps";
    ExpectTerm(help.title);
    ExpectTerm(help.icon_tb);
    EXPECT_FALSE(help.guideAnimationName.empty());
  }
  // An empty table would skip the loop and its checks altogether.
  EXPECT_GE(page, 1);
}

TEST_F(ShippedRunDataTest, EveryTeachingIdOfEveryPackHasItsCard) {
  LevelManager::ResetInstance();
  LevelManager& levels = LevelManager::GetInstance();
  const auto& teach = Table<RDTeachData>();
  for (const auto& [type, name] : LevelManager::FILE_NAMES) {
    ASSERT_TRUE(levels.Load(type)) << name;
    for (int id = 1; id <= levels.GetLevelCount(type); ++id) {
      // Challenge levels are looked up from 0 and the others from 1: a pack of three reads 0, 1, 2
      // or 1, 2, 3.
      auto meta = levels.GetLevelMeta(type == LevelType::eChallenge ? id - 1 : id, type);
      ASSERT_TRUE(meta) << name << " " << id;
      if (meta->teachID == 0) continue;
      // The returned card's own id is compared with the one asked for, so a lookup that answers
      // with some other card fails.
      EXPECT_EQ(teach.CheckTeachElementId(meta->teachID).teach_elementId, meta->teachID)
          << name << " level " << id << " teaches " << meta->teachID;
    }
  }
  LevelManager::ResetInstance();
  for (const auto& card : teach.teachDatas) {
    ExpectTerm(card.teach_title);
    ExpectTerm(card.teach_des);
    EXPECT_FALSE(card.animationName.empty());
  }
}

TEST_F(ShippedRunDataTest, TheChallengeOpensAtTwentyAndNamesEveryMonth) {
  const auto& challenge = Table<RDChallengeData>();
  EXPECT_EQ(challenge.openLevel, 20);
  std::vector<int> months;
  for (const auto& [month, term] : challenge.data) {
    months.push_back(month);
    ExpectTerm(term);
  }
  EXPECT_THAT(months, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  // The loop only proves that each term translates; this also catches names shifted against their
  // month numbers.
  EXPECT_EQ(engine::Localization::GetTranslation(challenge.data.at(3)), "March");
  for (const SpriteRef* trophy : {&challenge.reward.reward1, &challenge.reward.reward2, &challenge.reward.reward3})
    EXPECT_FALSE(trophy->empty());
}

TEST_F(ShippedRunDataTest, TheDrillHasFiveGroupsOfFivePieces) {
  std::vector<int> groups;
  for (const auto& [group, data] : Table<RDDrillData>().Getdata()) {
    groups.push_back(group);
    EXPECT_EQ(data.collectionDatas.size(), 5u) << group;
  }
  EXPECT_THAT(groups, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ShippedRunDataTest, TheRankingFramesAreKeyedFromZeroAndThereAreThreeMedals) {
  const auto& board = Table<RDLeaderBoardData>();
  int key = 0;
  for (const auto& [k, frame] : board.randomPool) {
    // The key counts up after each comparison, so it ends as the number of frames, which is
    // checked below.
    EXPECT_EQ(k, key++) << "frame keys run 0..n-1";
    EXPECT_FALSE(frame.material.empty());
  }
  EXPECT_GE(key, 2);
  EXPECT_EQ(board.noSprites.size(), 3u);
}

TEST_F(ShippedRunDataTest, TheRaceProfilesCanAlwaysDrawABotAndNeverThePlayer) {
  const auto& race = Table<RDUnicornData>();
  ASSERT_GE(race._teamAIVec.size(), 2u);
  constexpr size_t kStages = 3;
  for (size_t i = 0; i < race._teamAIVec.size(); ++i) {
    const UnicornAI& profile = race._teamAIVec[i];
    // Level and index agree, so a drawn aiLevel of 0 identifies entry 0, the player's profile.
    EXPECT_EQ(profile.aiLevel, static_cast<int>(i));
    EXPECT_EQ(profile.weights.size(), kStages) << i;
    EXPECT_LE(profile.min, profile.max) << i;
  }
  for (size_t stage = 0; stage < kStages; ++stage) {
    EXPECT_LE(race._teamAIVec[0].weights[stage], 1) << "the player's profile is never drawn";
    int sum = 0;
    for (const UnicornAI& profile : race._teamAIVec) sum += profile.weights[stage];
    // With at most 1 on entry 0, a sum above 1 means that the other profiles hold some weight: 1,
    // 30 and 20 pass, 1, 0 and 0 fail.
    EXPECT_GT(sum, 1) << "stage " << stage;
    for (int i = 0; i < 40; ++i) EXPECT_NE(race.getTeamAIByWeight(static_cast<int>(stage)).aiLevel, 0);
  }
}

TEST_F(ShippedRunDataTest, EveryPictureATableNamesIsDrawn) {
  std::vector<std::pair<std::string, SpriteRef>> pictures;
  AddPictures(Table<RDChallengeData>(), "RDChallengeData", pictures);
  AddPictures(Table<RDDailyBonusData>(), "RDDailyBonusData", pictures);
  AddPictures(Table<RDDailyTaskData>(), "RDDailyTaskData", pictures);
  AddPictures(Table<RDDrillData>(), "RDDrillData", pictures);
  AddPictures(Table<RDItemData>(), "RDItemData", pictures);
  AddPictures(Table<RDLeaderBoardData>(), "RDLeaderBoardData", pictures);
  AddPictures(Table<RDLevelPropData>(), "RDLevelPropData", pictures);
  AddPictures(Table<RDShopData>(), "RDShopData", pictures);
  AddPictures(Table<RDTeachData>(), "RDTeachData", pictures);
  // A floor on the count, so that a walk that finds few or no pictures cannot pass unnoticed.
  EXPECT_GT(pictures.size(), 150u);
  for (const auto& [where, picture] : pictures) {
    std::shared_ptr<engine::Sprite> sprite = picture.Get();
    ASSERT_NE(sprite, nullptr) << where << " names " << picture.atlas << ":" << picture.name;
    // A sprite of 100 by 100 needs more than 800 pixels above the alpha limit.
    EXPECT_GT(OpaqueShare(*sprite), 0.08) << where << " " << picture.name << " is nearly empty";
  }
}
