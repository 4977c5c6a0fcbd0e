#pragma once
// The daily challenge's screens over a fresh player record on a fixed local date (noon of
// 2024-03-10, a Sunday, in a zone at UTC), with the shipped challenge table and a top level
// past its opening.
#include <optional>

#include "ShellWindowFixture.h"
#include "engine/io/Settings.h"
#include "engine/sdk/DesktopSdk.h"
#include "engine/sdk/SdkBridge.h"
#include "events/challenge/ChallengeSystem.h"
#include "foundation/DateTime.h"
#include "foundation/FakeClock.h"
#include "scene/AssetManager.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace e2etest {

class ChallengeTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    clock.emplace(qb::DateTime(2024, 3, 10, 12, 0, 0, 0, qb::DateTimeKind::Utc));
    qb::RunDataManager::GetInstance()->Load();
    qb::AssetManager::GetInstance().Load();
    auto sdk = std::make_unique<engine::DesktopSdk>();
    desktop = sdk.get();
    engine::SdkBridge::Install(std::move(sdk));
    qb::VantSdk::Instance().Init();
    qb::GameData::ResetForTests();
    qb::UserManager::GetInstance()->SetTopLevelId(30);
    Challenge().Load();
  }
  void TearDown() override {
    qb::CustomSceneManager::ResetForTests();
    qb::ChallengeSystem::ResetForTests();
    qb::RunDataManager::ResetForTests();
    qb::GameData::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    ShellWindowTest::TearDown();
    qb::VantSdk::Reset();
    qb::AssetManager::ResetForTests();
    clock.reset();
  }
  static qb::ChallengeSystem& Challenge() { return *qb::ChallengeSystem::GetInstance(); }
  static qb::DateTime Day(int y, int m, int d) { return qb::DateTime(y, m, d, 0, 0, 0, 0, qb::DateTimeKind::Local); }
  // Marks days first..last of March 2024 completed.
  static void CompleteMarch(int first, int last) {
    for (int d = first; d <= last; ++d) Challenge().AddFinishId(Challenge().GetLevelId(Day(2024, 3, d)));
  }
  // The network gate closed: its remote switch on, a top level past the ungated ones, no
  // connection.
  static void GoOffline() {
    qb::RemoteConfig::GetInstance()->Load();
    qb::UserManager::GetInstance()->SetTopLevelId(40);
    engine::Settings::Set("sdk.networkConnected", false);
  }
  // The sprite's colour at a point of it, (0, 0) its top-left corner and (1, 1) its bottom-right.
  static engine::Color SpriteTexel(const char* atlas, const char* sprite, float u, float v) {
    auto s = engine::SpriteAtlas::Find(atlas, sprite);
    if (!s) return engine::Color::Clear();
    return s->texture()->GetPixel(s->rect().x + static_cast<int>(u * s->rect().width),
                                  s->rect().y + static_cast<int>(v * s->rect().height));
  }
  // The picture's colour at a design point (from the top-left) is that colour, within a tolerance.
  static void ExpectColour(const engine::Bitmap& image, int x, int y, engine::Color expected, const char* what) {
    EXPECT_LT(Distance(image.GetPixel(x, y), expected), 0.15f) << what << " at " << x << ", " << y;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
  // The analytics events sent so far to the statistics service whose text is that one.
  int Sent(const std::string& data) const {
    int count = 0;
    for (const engine::SdkCall& call : desktop->CallsTo("trackEventToFirebase"))
      if (call.args.size() == 2 && std::get_if<std::string>(&call.args[1]) && *std::get_if<std::string>(&call.args[1]) == data) ++count;
    return count;
  }

  std::optional<qb::testing::FakeClock> clock;
  engine::DesktopSdk* desktop = nullptr;
};

}  // namespace e2etest
