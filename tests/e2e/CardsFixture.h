#pragma once
// A window or menu test with the card collection over the shipped card-group configuration and
// the SDK bound to a recording fake (the analytics events it is sent).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corelib/asset/AssetRefManager.h"
#include "engine/render/Bitmap.h"
#include "engine/FakeSdkBackend.h"
#include "engine/sdk/SdkBridge.h"
#include "events/cards/CardSystem.h"
#include "services/data/CardGroupConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace e2etest {

// How many pixels, one in four each way, of a rectangle of a picture pass a colour test.
template <class Match>
int CountPixels(const engine::Bitmap& picture, int x0, int y0, int x1, int y1, Match match) {
  int n = 0;
  for (int y = y0; y < y1; y += 4)
    for (int x = x0; x < x1; x += 4) n += match(picture.GetPixel(x, y));
  return n;
}
// The backgrounds of the forest and the night-sky cards.
inline bool ForestGreen(engine::Color c) { return c.g > 0.45f && c.g > c.b + 0.15f && c.g > c.r; }
inline bool NightPurple(engine::Color c) { return c.b > 0.25f && c.b > c.g + 0.12f && c.r > c.g; }

template <class Base>
class WithCards : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    auto made = std::make_unique<enginetest::FakeSdkBackend>();
    fake = made.get();
    engine::SdkBridge::Install(std::move(made));
    qb::VantSdk::Instance().Init();
    qb::RunDataManager::GetInstance()->Load();
    qb::CardSystem::ResetForTests();
    Cards().Load();
    config = qb::AssetRefManager::GetInstance()->LoadAsset<qb::CardGroupConfig>("CardGroupConfig");
    ASSERT_NE(config, nullptr);
    Cards().UseConfig(config);
  }
  void TearDown() override {
    qb::CardSystem::ResetForTests();
    qb::AssetRefManager::ResetForTests();
    Base::TearDown();
    qb::VantSdk::Reset();
    engine::SdkBridge::Install(nullptr);
  }
  static qb::CardSystem& Cards() { return *qb::CardSystem::GetInstance(); }
  // The "card_collection" analytics events sent since the last call.
  std::vector<std::string> CardEvents() {
    std::vector<std::string> lines;
    for (const std::string& line : fake->CallLines())
      if (line.rfind("trackEvent", 0) == 0 && line.find("card_collection") != std::string::npos) lines.push_back(line);
    fake->calls.clear();
    return lines;
  }
  // The events of a reveal from a source whose card was added once, as a new card.
  static ::testing::Matcher<std::vector<std::string>> RevealedOnce(const char* source) {
    return ::testing::ElementsAre(::testing::HasSubstr(source), ::testing::HasSubstr("repeat,0"));
  }

  enginetest::FakeSdkBackend* fake = nullptr;
  std::shared_ptr<qb::CardGroupConfig> config;
};

}  // namespace e2etest
