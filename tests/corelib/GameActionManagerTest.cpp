/*
 * Tests the registry of game actions from loading to editing. A test supplies a JSON document,
 * through Register or by writing the "ZelCoreExData/GameActions" resource, and then queries the
 * singleton manager by name or description. LogLines gathers the messages logged meanwhile, so
 * that refused or skipped entries can be checked as well as accepted ones.
 */
#include "corelib/actions/GameActionManager.h"

#include <gmock/gmock.h>

#include "ActionFixture.h"
#include "corelib/actions/Action_Transform_Move.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

namespace corelibtest {
namespace {

using nlohmann::json;
using qb::GameActionManager;

class GameActionManagerTest : public ActionTest {
 protected:
  GameActionManager& manager() { return *GameActionManager::GetInstance(); }
};

// Names and descriptions are indexed apart. The second action loses "d1" to the first but is still
// found as "B", and the third loses "A" but is still found as "d2".
TEST_F(GameActionManagerTest, TheFirstActionKeepsARepeatedNameOrDescription) {
  LogLines logs;
  Register(json::array({{"A", "d1", json::array()}, {"B", "d1", json::array()}, {"A", "d2", json::array()}}));
  const auto& actions = manager().GameActionsData()->m_Actions;
  EXPECT_EQ(manager().GetActionByDescription("d1"), actions[0]);
  EXPECT_EQ(manager().GetActionByName("A"), actions[0]);
  EXPECT_EQ(manager().GetActionByDescription("d2"), actions[2]);
  EXPECT_EQ(manager().GetActionByName("B"), actions[1]);
  EXPECT_THAT(manager().GetAllActionsDescription(), ::testing::ElementsAre("d1", "d2"));
  EXPECT_EQ(logs.Count("GameAction 名称重复:A"), 1u);
  EXPECT_EQ(logs.Count("GameAction 描述重复:d1"), 1u);
  // The total shows that nothing was logged beyond the two repeats.
  EXPECT_EQ(logs.lines.size(), 2u);
}

TEST_F(GameActionManagerTest, ADocumentReadsEveryKindAndSkipsUnknownOnes) {
  LogLines logs(engine::LogLevel::Warning);
  json move = Move({0, 100, 0}, 0.3f);
  move.update({{"isParallel_", true}, {"parallelTime_", 0.2f}, {"delayTime_", 0.1f}, {"easeType_", 26},
               {"separateCoordinateAxis_", true}, {"axisType_", 1}, {"separateAxisValue_", 5}});
  // The unknown kind sits between two known ones, so a count of 2 shows that reading goes on after
  // it.
  Register(json::array({{"pop", "window in", json::array({move, {{"$type", "NoSuchKind"}}, Delay(0.5f)})}}));
  auto action = manager().GetActionByDescription("window in");
  ASSERT_TRUE(action);
  ASSERT_EQ(action->m_Action->getActionCount(), 2);
  auto* m = dynamic_cast<qb::Action_Transform_Move*>(action->m_Action->tweenList_[0].get());
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->isParallel_);
  EXPECT_FLOAT_EQ(m->parallelTime_, 0.2f);
  EXPECT_FLOAT_EQ(m->delayTime_, 0.1f);
  EXPECT_EQ(m->easeType_, engine::Ease::OutBack);
  EXPECT_EQ(m->axisType_, qb::Action_Transform_Move::AxisType::Y);
  EXPECT_FLOAT_EQ(m->position_.y, 100);
  // The path counts positions in the document, where the unknown entry is 1, not positions in the
  // loaded list, where the delay has moved up to 1.
  EXPECT_EQ(logs.Count("m_Actions[0].m_Action.tweenList_[1]: unknown kind \"NoSuchKind\""), 1u);
  // Every kind has its editor entry
  EXPECT_EQ(qb::GameProtoTypeActionManager::GetInstance()->GetRegistGameActionCreateDic().count("延时行为"), 1u);
}

// One value of the wrong type rejects the asset: the action is not found even by its name, which
// is well formed.
TEST_F(GameActionManagerTest, AMalformedAssetLogsAndLeavesTheRegistryEmpty) {
  resources_->Write("ZelCoreExData/GameActions",
                    json{{"m_Actions", {{{"m_Name", "A"}, {"m_Description", "d"}, {"m_Action", {{"loopTime_", "three"}}}}}}});
  LogLines logs(engine::LogLevel::Error);
  manager().InitWhenGameActionRefresh();
  EXPECT_EQ(manager().GetActionByName("A"), nullptr);
  EXPECT_TRUE(manager().GetAllActionsDescription().empty());
  ASSERT_EQ(logs.lines.size(), 2u);  // the first load and the reload of the empty registry
  EXPECT_THAT(logs.lines[0], ::testing::HasSubstr("m_Actions[0].m_Action.loopTime_: expected a whole number"));
}

// The action is missing after InstallOn and present once the scene has loaded. The probe records
// what a window would see in its own Start, which is the moment that matters to windows playing an
// entry action.
TEST_F(GameActionManagerTest, TheRegistryFillsAfterTheFirstSceneBeforeItsWindowsStart) {
  resources_->Write("ZelCoreExData/GameActions", json{{"m_Actions", {{{"m_Name", "A"}, {"m_Description", "d"}}}}});
  bool foundAtStart = false;
  struct Probe : engine::Component {
    bool* found = nullptr;
    void Start() override { *found = GameActionManager::GetInstance()->GetActionByDescription("d") != nullptr; }
  };
  engine::SceneManager::Register("boot", [&](engine::Scene&) {
    // found has to be set before Start runs, since Start writes through it.
    engine::GameObject::Create("window")->AddComponent<Probe>()->found = &foundAtStart;
  });
  GameActionManager::InstallOn(*engine_);
  EXPECT_EQ(manager().GetActionByDescription("d"), nullptr);
  engine::SceneManager::LoadScene("boot");
  Frame();
  EXPECT_TRUE(foundAtStart);
}

TEST_F(GameActionManagerTest, EditingKeepsTheListsInStep) {
  Register(json::array({{"A", "a", json::array()}, {"B", "b", json::array()}}));
  qb::ActionSequence steps;
  steps.tweenList_.push_back(qb::Action_Transform_Move::Create());
  // Refused because the name is taken, although the description is new.
  EXPECT_EQ(manager().AddGameAction("A", "new", nullptr), nullptr);
  auto c = manager().AddGameAction("C", "c", &steps);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->m_Action->getActionCount(), 1);
  // The manager keeps copies of the steps, so the caller's sequence stays its own.
  EXPECT_NE(c->m_Action->tweenList_[0].get(), steps.tweenList_[0].get());
  // From a, b, c, moving C up gives a, c, b, and moving A down then gives c, a, b.
  manager().MoveUpGameActionByName("C");
  manager().MoveDownGameActionByName("A");
  EXPECT_THAT(manager().GetAllActionsDescription(), ::testing::ElementsAre("c", "a", "b"));
  manager().DeleteGameActionByDescription("a");
  // Deleting by description must clear the name index too.
  EXPECT_EQ(manager().GetActionByName("A"), nullptr);
  EXPECT_THAT(manager().GetAllActionsDescription(), ::testing::ElementsAre("c", "b"));
  EXPECT_EQ(manager().GameActionsData()->m_Actions.size(), 2u);
}

}  // namespace
}  // namespace corelibtest
