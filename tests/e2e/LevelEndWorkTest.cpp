// A won level feeds the live events: a shipped level played to its win by the auto attack in
// the real play scene, over the real models whose seasons and weekly group come from the
// loopback server, leaves the daily task, the race, the drilling fuel, the weekly race and the
// challenge in the saved record.
#include "events/LevelEndWork.h"

#include <chrono>
#include <set>
#include <thread>

#include "ShellWindowFixture.h"
#include "board/pack/LevelManager.h"
#include "board/rules/GamePlayConfig.h"
#include "engine/io/Http.h"
#include "engine/render/Camera.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "events/EventModels.h"
#include "play/GameLayer.h"
#include "play/PlayComponents.h"
#include "play/control/GameControl.h"
#include "play/control/GameSceneContent.h"
#include "scene/AssetManager.h"
#include "services/data/GameData.h"
#include "services/net/ActivityConfig.h"
#include "services/net/ServerAddress.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::LoopbackServer;

class LevelEndWorkTest : public e2etest::ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    ASSERT_TRUE(server.Start());
    engine::Settings::Set(qb::ServerAddress::kGameServer, server.BaseUrl());
    engine::Settings::Set(qb::ServerAddress::kGeolocation, server.BaseUrl() + LoopbackServer::kGeolocation);
    engine::SdkBridge::Install(std::make_unique<engine::DesktopSdk>());
    qb::VantSdk::Instance().Init();
    qb::RegisterPlayComponents();
    qb::AssetManager::GetInstance().Load();
    ASSERT_TRUE(qb::LevelManager::GetInstance().Load(qb::LevelType::eNormal));
    ASSERT_TRUE(qb::LevelManager::GetInstance().Load(qb::LevelType::eChallenge));
    qb::RunDataManager::GetInstance()->Load();
    qb::RemoteConfig::GetInstance()->Load();
    qb::GameData::isStartupByCoverScene = true;
    eventstest::ResetEventModels();
    // The weekly group is open above level 44: the player joins it there first.
    Record().SetTopLevelId(50);
    eventstest::LoadEventModels();
    Settle();
    qb::LeaderboardSystem::GetInstance()->PullRoundRobinData();
    Settle();
  }
  void TearDown() override {
    qb::GamePlayConfig::attack.enable = false;
    engine::Http::CancelAll();
    server.Stop();
    ShellWindowTest::TearDown();
    eventstest::ResetEventModels();
    qb::ActivityConfig::ResetForTests();
    qb::RunDataManager::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    qb::LevelManager::ResetInstance();
    qb::AssetManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::VantSdk::Reset();
    engine::SdkBridge::Reset();
  }
  static qb::UserManager& Record() { return *qb::UserManager::GetInstance(); }
  // Frames, with the real time the loopback replies need, until nothing is pending.
  void Settle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (engine::Http::PendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Frames(3);
  }
  // The level played in the play scene by the auto attack until it is won.
  void Win(int level, qb::LevelType type) {
    qb::GameData::isChallengeStage = type == qb::LevelType::eChallenge;
    qb::GameData::currentLevelId = level;
    engine::SceneManager::Register("play", [](engine::Scene&) {
      engine::Camera::CreateMain();
    });
    engine::SceneManager::LoadScene("play");
    Frames(1);
    qb::GameControl* control = qb::GameSceneContent::Build(level);
    ASSERT_NE(control, nullptr);
    qb::GamePlayConfig::attack.enable = true;
    qb::GameLayer* layer = control->layer.Get();
    ASSERT_NE(layer, nullptr);
    for (int frame = 0; !layer->Turn().Ended() && frame < 60 * 600; ++frame) Frames(1);
    ASSERT_TRUE(layer->Turn().Ended());
    ASSERT_TRUE(layer->Turn().GetOutcome().won) << "level " << level;
    qb::GamePlayConfig::attack.enable = false;
    for (int i = 0; i < 60 && !qb::FileCacheUtil::IsAllSaved(); ++i) Frames(1);
  }
  // The record as the next launch reads it.
  static qb::UserRef Saved() {
    auto bytes = qb::FileCacheUtil::ReadLocal(qb::UserManager::kCacheName);
    EXPECT_TRUE(bytes.has_value());
    std::optional<qb::UserRef> record = bytes ? qb::UserManager::Deserialize(*bytes) : std::nullopt;
    EXPECT_TRUE(record.has_value());
    return record.value_or(qb::UserRef{});
  }

  LoopbackServer server;
  qb::LevelEndWork work;
};

}  // namespace

TEST_F(LevelEndWorkTest, AWonTopLevelFeedsEveryEventAndTheRecordKeepsIt) {
  qb::LeaderboardSystem& weekly = *qb::LeaderboardSystem::GetInstance();
  ASSERT_GT(weekly.GetRemainingTime(), 0) << "the weekly group came";
  int weeklyPoints = weekly.GetScore();
  // Back at level 16: the race joined there, the drilling season open, one daily task to pass
  // two levels.
  constexpr int kLevel = 16;
  Record().SetTopLevelId(kLevel);
  qb::UnicornSystem& race = *qb::UnicornSystem::GetInstance();
  ASSERT_TRUE(race.IsUnicornOpen());
  race.Join();
  qb::DrillSystem& drill = *qb::DrillSystem::GetInstance();
  ASSERT_TRUE(drill.IsOpen());
  qb::DailyTaskSystem& tasks = *qb::DailyTaskSystem::GetInstance();
  tasks.CheckDailyTaskRefresh(kLevel, false);
  tasks.GetTodayTasks() = {{qb::DailyTaskTarget::ePassLevel, 2}};
  tasks.SetRoundProgress(0);
  tasks.SetTaskProgress(0);

  Win(kLevel, qb::LevelType::eNormal);

  qb::UserRef saved = Saved();
  EXPECT_EQ(saved.topLevelId, kLevel + 1);
  int32_t stars = saved.stars.count(kLevel) ? saved.stars.at(kLevel) : 0;
  EXPECT_GT(stars, 0);
  EXPECT_EQ(saved.dailyTaskRef.currentTaskProgess, 1) << "one of the two levels passed";
  EXPECT_EQ(saved.drillRef.fuelCount, stars) << "a star a litre";
  EXPECT_EQ(drill.GetIncreFuelCount(), stars) << "for the home page to show";
  // The race counts the levels passed since it was joined.
  EXPECT_NE(saved.fastRaceJsonStr.value_or("").find(R"("name":"You","score":1,)"), std::string::npos) << saved.fastRaceJsonStr.value_or("");
  EXPECT_EQ(race.GetIncreCnt(), 1);
  EXPECT_EQ(weekly.GetScore(), weeklyPoints + 1) << "a point for the weekly race";
}

TEST_F(LevelEndWorkTest, AWonChallengeDayIsSavedAsFinishedAndTheMenuOpensOnTheCalendar) {
  qb::ChallengeSystem& challenge = *qb::ChallengeSystem::GetInstance();
  constexpr int kDay = 5;
  ASSERT_FALSE(challenge.IsLevelCompleted(challenge.OpenDate, kDay));
  int weeklyPoints = qb::LeaderboardSystem::GetInstance()->GetScore();

  Win(kDay, qb::LevelType::eChallenge);

  EXPECT_TRUE(challenge.IsWinLevel);
  EXPECT_TRUE(challenge.IsLevelCompleted(challenge.OpenDate, kDay));
  EXPECT_EQ(qb::GameData::currentLevelId, 50) << "the next level started is a normal one";
  qb::UserRef saved = Saved();
  EXPECT_EQ(saved.challengeRef.finishLevelId.value_or(std::set<int32_t>{}).count(kDay), 1u);
  EXPECT_EQ(saved.topLevelId, 50) << "a challenge day raises no top level";
  EXPECT_EQ(qb::LeaderboardSystem::GetInstance()->GetScore(), weeklyPoints + 1);
}
