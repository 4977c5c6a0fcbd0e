#include "foundation/Singleton.h"

#include "engine/core/Scene.h"
#include "foundation/HolderSingleton.h"
#include "foundation/SerializableSingleton.h"
#include "foundation/SingletonHideInHierarchy.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;

namespace qb {
class AudioBoard : public Singleton<AudioBoard> {
 public:
  int volume = 3;
};
class PlayerBook : public SerializableSingleton<PlayerBook> {
 public:
  int coins = 500;
};
class Registry {
 public:
  int made = ++count;
  static inline int count = 0;
};
class Shelf : public HolderSingleton<Shelf> {
 public:
  static constexpr std::string_view kTypeName = "Zel.Utils.Shelf";
  int inits = 0, deinits = 0;
  static inline int deinitCount = 0;

 protected:
  void Init() override { ++inits; }
  void DeInit() override { ++deinitCount; }
};
}  // namespace qb

namespace {
class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
  void TearDown() override {
    engine_.reset();
    qb::AudioBoard::ResetForTests();
    qb::PlayerBook::ResetForTests();
  }
  std::unique_ptr<engine::Engine> engine_;
};
}  // namespace

TEST_F(SingletonTest, FirstUseMakesOnePersistentNamedHost) {
  EXPECT_FALSE(qb::AudioBoard::IsInstantiated());
  qb::AudioBoard* board = qb::AudioBoard::GetInstance();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(qb::AudioBoard::GetInstance(), board);
  EXPECT_TRUE(qb::AudioBoard::IsInstantiated());
  EXPECT_EQ(board->gameObject()->name(), "(singleton) AudioBoard");
  EXPECT_EQ(board->gameObject()->scene(), engine_->persistentScene());
}

TEST_F(SingletonTest, DestoryMakesAFreshInstanceOnANewHost) {
  // given a live instance that is torn down on purpose
  qb::AudioBoard* first = qb::AudioBoard::GetInstance();
  GameObject* firstHost = first->gameObject();
  first->volume = 9;
  first->Destory();
  EXPECT_FALSE(qb::AudioBoard::IsInstantiated());
  // when the engine has run the destruction and the singleton is asked again
  engine_->Step();
  qb::AudioBoard* second = qb::AudioBoard::GetInstance();
  // then a new instance on a new host answers, with its code defaults
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->gameObject(), firstHost);
  EXPECT_EQ(second->volume, 3);
}

TEST_F(SingletonTest, DestroyingTheInstanceOtherwiseDisablesTheSingleton) {
  qb::AudioBoard* board = qb::AudioBoard::GetInstance();
  engine::Destroy(board->gameObject());
  engine_->Step();
  EXPECT_FALSE(qb::AudioBoard::IsInstantiated());
  EXPECT_EQ(qb::AudioBoard::GetInstance(), nullptr);
}

TEST_F(SingletonTest, AStrayScenePlacedCopyIsIgnoredAndItsDestructionHarmless) {
  // given a component of the singleton's type placed on an ordinary scene object
  GameObject* placed = GameObject::Create("placed");
  qb::AudioBoard* stray = placed->AddComponent<qb::AudioBoard>();
  // then GetInstance makes its own instance elsewhere
  qb::AudioBoard* board = qb::AudioBoard::GetInstance();
  EXPECT_NE(board, stray);
  // and destroying the stray copy leaves the instance in service
  engine::Destroy(placed);
  engine_->Step();
  EXPECT_EQ(qb::AudioBoard::GetInstance(), board);
}

TEST_F(SingletonTest, QuittingAnswersNone) {
  qb::AudioBoard::GetInstance();
  engine_->Quit();
  EXPECT_EQ(qb::AudioBoard::GetInstance(), nullptr);
  EXPECT_EQ(qb::PlayerBook::GetInstance(), nullptr);
}

TEST_F(SingletonTest, ANewRunStartsAfresh) {
  // given a run that ended with a live instance
  qb::AudioBoard::GetInstance()->volume = 8;
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>();
  // then the next run gets a fresh instance
  qb::AudioBoard* board = qb::AudioBoard::GetInstance();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->volume, 3);
}

TEST_F(SingletonTest, SerializableSingletonFollowsTheSameRules) {
  qb::PlayerBook* book = qb::PlayerBook::GetInstance();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->coins, 500);
  EXPECT_EQ(book->gameObject()->name(), "(singleton) PlayerBook");
  EXPECT_NE(static_cast<engine::Component*>(book), static_cast<engine::Component*>(qb::AudioBoard::GetInstance()));
}

TEST(SingletonHideInHierarchyTest, OneInstanceUntilReset) {
  qb::Registry* first = qb::SingletonHideInHierarchy<qb::Registry>::GetInstance();
  EXPECT_EQ(qb::SingletonHideInHierarchy<qb::Registry>::GetInstance(), first);
  int made = first->made;
  qb::SingletonHideInHierarchy<qb::Registry>::ResetForTests();
  EXPECT_EQ(qb::SingletonHideInHierarchy<qb::Registry>::GetInstance()->made, made + 1);
}

TEST_F(SingletonTest, HolderIsFoundOrMadeAndInitRunsBeforeTheFirstFrame) {
  qb::Shelf* shelf = qb::Shelf::I();
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(shelf->gameObject()->name(), "Zel.Utils.Shelf_holder");
  EXPECT_EQ(shelf->inits, 0);
  engine_->Step();
  EXPECT_EQ(shelf->inits, 1);
  EXPECT_EQ(qb::Shelf::I(), shelf);
  int deinits = qb::Shelf::deinitCount;
  engine::Destroy(shelf->gameObject());
  engine_->Step();
  EXPECT_EQ(qb::Shelf::deinitCount, deinits + 1);
  EXPECT_NE(qb::Shelf::I(), nullptr);  // a new holder
}

TEST_F(SingletonTest, HolderReusesAnActiveObjectOfItsName) {
  // an active holder without the component gets one added
  GameObject* bare = GameObject::Create("Zel.Utils.Shelf_holder");
  qb::Shelf* shelf = qb::Shelf::I();
  EXPECT_EQ(shelf->gameObject(), bare);
  // an active holder with the component is used as it is
  engine::DestroyImmediate(bare);
  GameObject* ready = GameObject::Create("Zel.Utils.Shelf_holder");
  qb::Shelf* placed = ready->AddComponent<qb::Shelf>();
  EXPECT_EQ(qb::Shelf::I(), placed);
  // an inactive one is not found: a second object is made
  engine::DestroyImmediate(ready);
  GameObject* hidden = GameObject::Create("Zel.Utils.Shelf_holder");
  hidden->SetActive(false);
  EXPECT_NE(qb::Shelf::I()->gameObject(), hidden);
}
