#pragma once
// The drilling event's screens over a running season: the shell's window set-up, the live
// events' component kinds, the data tables and templates, and a season of the drill model
// opened over a fresh player record at top level 50.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>

#include "ShellWindowFixture.h"
#include "engine/core/Random.h"
#include "events/EventsComponents.h"
#include "events/drill/DrillSystem.h"
#include "scene/AssetManager.h"
#include "services/tables/RunDataManager.h"

namespace e2etest {

// A season whose first chest lies at row init.
inline std::string DrillSeason(int init = 10, long long ttl = 86400) {
  return "{\"status\":1,\"msg\":\"\",\"data\":[{\"id\":3,\"start_level\":10,\"init_floor_num\":" + std::to_string(init) +
         ",\"floor_num_change_interval\":2,\"floor_num_change\":5,\"final_floor_num\":30,\"ttl\":" +
         std::to_string(ttl) +
         R"(,"rewards":[[{"goods_type":0,"goods_num":200}],[{"goods_type":1,"goods_num":2}],)"
         R"([{"goods_type":3,"goods_num":3}],[{"goods_type":4,"goods_num":4}],[{"goods_type":6,"goods_num":1}]]}]})";
}

class DrillScreenTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::RegisterEventsComponents();
    qb::RunDataManager::GetInstance()->Load();
    qb::AssetManager::GetInstance().Load();
    // Every draw lands on the first choice unless a test queues others: plain first stones.
    engine::Random::SetSource([this] {
      if (draws.empty()) return 0u;
      uint32_t next = draws.front();
      draws.pop_front();
      return next;
    });
    qb::UserManager::GetInstance()->SetTopLevelId(50);
  }
  void TearDown() override {
    engine::Random::SetSource({});
    qb::DrillSystem::ResetForTests();
    qb::AssetManager::ResetForTests();
    ShellWindowTest::TearDown();
  }
  qb::DrillSystem& Drill() { return *qb::DrillSystem::GetInstance(); }
  void OpenSeason(const std::string& reply = DrillSeason()) {
    Drill().Load();
    Drill().ApplySeasonReply(reply, false);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  std::deque<uint32_t> draws;
};

}  // namespace e2etest
