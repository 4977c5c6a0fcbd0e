/*
 * Checks how the pool hands out, takes back, counts and destroys instances of a template. Objects
 * move between being out and lying idle, and the hot level follows the number that are out while
 * the object count covers both. Handles are used where a test must learn whether an object still
 * exists, and the engine is stepped before that is checked so that pending destruction can take
 * place.
 */
#include "corelib/pool/PoolManager.h"

#include <gtest/gtest.h>

#include "RegistryFixture.h"

using qb::PoolManager;

namespace {

std::shared_ptr<engine::Prefab> Template(const char* name) { return std::make_shared<engine::Prefab>(nlohmann::json{{"name", name}}); }

class PoolManagerTest : public corelibtest::ManagerTest<PoolManager> {
 protected:
  void SetUp() override {
    // The base set-up creates the engine and resets the pool singleton, so the instance must be
    // fetched after it. A pointer taken earlier would be stale.
    ManagerTest::SetUp();
    pool = PoolManager::GetInstance();
  }
  PoolManager* pool = nullptr;
  std::shared_ptr<engine::Prefab> spark = Template("spark");
};

}  // namespace

TEST_F(PoolManagerTest, TheLastReturnedComesBackFirstAndHotLevelsFollow) {
  std::vector<int> levels;
  auto* a = pool->GetPoolObject(spark, true);
  levels.push_back(pool->HotLevel(spark));
  auto* b = pool->GetPoolObject(spark, true);
  levels.push_back(pool->HotLevel(spark));
  pool->StoreObject(a, true);
  levels.push_back(pool->HotLevel(spark));
  pool->StoreObject(b, true);
  levels.push_back(pool->HotLevel(spark));
  // An idle instance is inactive and parented under the pool's own transform.
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->transform()->parent(), pool->transform());
  // Idle instances form a stack: a was returned first and b second, so b is the one handed out.
  // The levels recorded around this run 1, 2, 1, 0, 1.
  EXPECT_EQ(pool->GetPoolObject(spark, true), b);
  levels.push_back(pool->HotLevel(spark));
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 1, 0, 1}));
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(pool->objectCount(), 2);
}

TEST_F(PoolManagerTest, UsageReportAtFourOut) {
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < 3; ++i) out.push_back(pool->GetPoolObject(spark, true));
  // Three instances out stay below the reporting limit, the fourth reaches it, and returning one
  // brings the pool back under it.
  EXPECT_FALSE(pool->NeedShowPoolUsageInfo());
  out.push_back(pool->GetPoolObject(spark, true));
  EXPECT_TRUE(pool->NeedShowPoolUsageInfo());
  EXPECT_EQ(pool->GetPoolUsageInfo(), "PoolUsage =[PN:spark RC:4] ");
  pool->StoreObject(out.back(), false);
  EXPECT_FALSE(pool->NeedShowPoolUsageInfo());
}

TEST_F(PoolManagerTest, AnIdleInstanceDestroyedElsewhereIsSkipped) {
  auto* a = pool->GetPoolObject(spark, true);
  pool->StoreObject(a, true);
  // The pool is not told of this destruction, so its idle list still has an entry for a dead
  // object and must pass over it on the next request.
  engine::DestroyImmediate(a);
  auto* fresh = pool->GetPoolObject(spark, true);
  ASSERT_NE(fresh, nullptr);
  // The destroyed instance is still counted beside the fresh one, hence 2.
  EXPECT_EQ(pool->objectCount(), 2);
}

TEST_F(PoolManagerTest, UnregisteredTemplatesAndStrangersAndClears) {
  // With false a template the pool does not know yet is refused instead of being registered. A
  // null template is refused even with true.
  EXPECT_EQ(pool->GetPoolObject(spark, false), nullptr);
  EXPECT_EQ(pool->GetPoolObject(nullptr, true), nullptr);
  EXPECT_EQ(pool->objectCount(), 0);

  auto* stranger = engine::GameObject::Create("stranger");
  engine::Handle<engine::GameObject> kept(stranger);
  // The flag decides what becomes of an object the pool did not create: false leaves it alone,
  // true destroys it.
  pool->StoreObject(stranger, false);
  engine_->Step();
  EXPECT_TRUE(kept);
  pool->StoreObject(stranger, true);
  engine_->Step();
  EXPECT_FALSE(kept);

  engine::Handle<engine::GameObject> idle(pool->GetPoolObject(spark, true));
  engine::Handle<engine::GameObject> out(pool->GetPoolObject(spark, true));
  pool->StoreObject(idle.Get(), true);
  // Only the idle instance goes here. The one still out survives until ClearAll, which destroys
  // objects in use as well.
  pool->ClearUnused();
  engine_->Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(out);
  EXPECT_EQ(pool->objectCount(), 1);
  pool->ClearAll();
  engine_->Step();
  EXPECT_FALSE(out);
  EXPECT_EQ(pool->objectCount(), 0);
}
