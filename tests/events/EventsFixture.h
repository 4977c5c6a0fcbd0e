#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "EventModels.h"
#include "services/net/ActivityConfig.h"
#include "services/RecordFixture.h"

namespace eventstest {

// Scripts the engine's global random source: queued raw draws first, then `fallback` for
// every later draw. Value() of a raw draw is (raw & 0x7FFFFF) / 0x7FFFFF, Range(0, n) is
// raw % n.
class ScriptedDraws {
 public:
  ScriptedDraws() {
    engine::Random::SetSource([this] {
      if (queue_.empty()) return fallback;
      uint32_t next = queue_.front();
      queue_.pop_front();
      return next;
    });
  }
  ~ScriptedDraws() { engine::Random::SetSource({}); }
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;

  // A draw whose weighted pick over weights summing to 100 lands on r (0 to 100).
  static uint32_t Weighted(int r) {
    return r >= 100 ? 0x7FFFFFu : static_cast<uint32_t>(std::floor((r + 0.2) / 100.0 * 0x7FFFFF));
  }
  void Raw(std::initializer_list<uint32_t> draws) { queue_.insert(queue_.end(), draws); }
  void Picks(std::initializer_list<int> rs) {
    for (int r : rs) queue_.push_back(Weighted(r));
  }
  size_t Left() const { return queue_.size(); }

  uint32_t fallback = 0;

 private:
  std::deque<uint32_t> queue_;
};

// The player record of RecordTest, loaded, with fresh event models over it.
class EventsTest : public servicestest::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ResetModels();
    Manager().Load();
  }
  void TearDown() override {
    ResetModels();
    RecordTest::TearDown();
  }
  // Counts the broadcasts of a refresh event from now on.
  static std::shared_ptr<int> CountRefreshes(const std::string& eventName) {
    auto count = std::make_shared<int>(0);
    qb::UI_Manager::GetInstance()->RegisterRefreshEvent(
        engine::GameObject::Create(), [count](const std::string&) { ++*count; }, eventName);
    return count;
  }
  static void ResetModels() {
    qb::UI_Manager::ResetForTests();
    ResetEventModels();
    qb::ActivityConfig::ResetForTests();
  }
};

}  // namespace eventstest
