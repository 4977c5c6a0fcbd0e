// Every window of the shipped register, with every layer's component kinds known, as the game
// knows them.
#include <gtest/gtest.h>

#include "corelib/CorelibComponents.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_WindowBase.h"
#include "corelib/window/UI_WindowRegisterData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "events/EventsComponents.h"
#include "events/drill/DrillSystem.h"
#include "scene/AssetManager.h"
#include "scene/SceneComponents.h"
#include "screens/ScreensComponents.h"
#include "events/EventsComponents.h"

namespace e2etest {
namespace {

using qb::UI_Manager;

// The shipped registers and layouts, as the game reads them.
class UI_WindowRegisterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    qb::RegisterSceneComponents();
    qb::RegisterCorelibComponents();
    qb::RegisterScreensComponents();
    qb::RegisterEventsComponents();
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    });
  }
  void TearDown() override {
    qb::DrillSystem::ResetForTests();
    qb::AssetManager::ResetForTests();
    UI_Manager::ResetForTests();
    engine_.reset();
    engine::Log::SetSink(previousSink_);
    engine::SortingLayers::Reset();
  }
  std::unique_ptr<engine::Engine> engine_;
  engine::Log::Sink previousSink_;
  std::vector<std::string> problems;
};

TEST_F(UI_WindowRegisterDataTest, EveryRegisteredWindowOpensAndClosesByNameWithoutAProblem) {
  auto windows = qb::UI_WindowRegisterData::getData();
  ASSERT_NE(windows, nullptr);
  ASSERT_FALSE(windows->dataList_.empty());
  UI_Manager::OnInitializeLoad();
  engine::SceneManager::Register("layouts", [](engine::Scene&) {
    engine::Camera::CreateMain();
  });
  engine::SceneManager::LoadScene("layouts");
  engine_->Step();
  // The templates the windows make, as the start-up loads them.
  qb::AssetManager::GetInstance().Load();
  UI_Manager* manager = UI_Manager::GetInstance();
  EXPECT_EQ(manager->GetRegisterLayerNames(), (std::vector<std::string>{"Common", "Popup", "TopMost"}));

  for (const auto& record : windows->dataList_) {
    SCOPED_TRACE(record.registName_);
    auto* window = manager->CreateAndAddWindowByName<qb::UI_WindowBase>(record.registName_, "Popup",
                                                                       UI_Manager::UIAddType::eNone);
    ASSERT_NE(window, nullptr);
    engine::Handle<qb::UI_WindowBase> handle(window);
    engine_->Run(3);
    // A window whose countdown has nothing left (a race window without a race) closes itself.
    if (handle) window->Close(true);
    engine_->Run(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(manager->IsWindowExist(record.registName_));
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace e2etest
