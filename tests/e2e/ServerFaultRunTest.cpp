// The real game against servers that fail: every endpoint first times out, then answers 500,
// then garbage. Each launch of a returning player still reaches the home page, with the live
// events closed or shown grey, no busy spinner left up and no error logged (the failed
// requests are warnings).
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "WholeGameFixture.h"
#include "engine/core/Scene.h"
#include "engine/io/Http.h"
#include "events/drill/DrillIcon.h"
#include "events/race/FastRaceIcon.h"

namespace {

using testsupport::Fault;

constexpr int kTopLevel = 30;
constexpr int kSettleFrames = 120;

class ServerFaultRunTest : public e2e::WholeGameTest {};

template <typename T>
std::vector<T*> Everywhere() {
  std::vector<T*> found;
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
    for (engine::GameObject* root : scene->roots())
      for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
  return found;
}

// How home looked once every request had its answer or its time-out.
struct HomeSeen {
  bool reached = false;
  bool spinnerUp = false;
  std::vector<bool> raceIconsGrey, drillIconsGrey;
};

TEST_F(ServerFaultRunTest, EachLaunchReachesHomeWithTheEventsClosedOrGreyAndNoSpinnerLeft) {
  PrepareRecord(kTopLevel, 500);
  server.SetFaultSchedule({Fault::Delay, Fault::Status500, Fault::Garbage});
  for (const char* launch : {"timed_out", "500", "garbage"}) {
    SCOPED_TRACE(launch);
    errors.clear();
    HomeSeen home;
    long settled = 0;
    // Headless frames run far faster than the clock the time-outs count in.
    ASSERT_EQ(RunGame(60 * 60 * 10, [&] {
                if (!Home()) return true;
                if (engine::Http::PendingCount() > 0) {
                  settled = 0;
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                if (++settled < kSettleFrames) return true;
                home.reached = true;
                home.spinnerUp = qb::UI_Manager::GetInstance()->IsWindowExist("UIFormLoading");
                for (auto* icon : Everywhere<qb::FastRaceIcon>()) home.raceIconsGrey.push_back(icon->IsGray());
                for (auto* icon : Everywhere<qb::DrillIcon>()) home.drillIconsGrey.push_back(icon->isGray);
                Capture(Artifacts("faults"), std::string("home_") + launch);
                return false;
              }),
              qb::Game::kSuccess);
    EXPECT_TRUE(home.reached);
    EXPECT_FALSE(home.spinnerUp);
    for (bool grey : home.raceIconsGrey) EXPECT_TRUE(grey) << "a race icon shown without its season";
    for (bool grey : home.drillIconsGrey) EXPECT_TRUE(grey) << "a drill icon shown without its season";
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  EXPECT_FALSE(server.Requests().empty()) << "the game asked its servers";
}

}  // namespace
