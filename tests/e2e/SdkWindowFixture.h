#pragma once
// A shell window test over a bound recording SDK: every call the window makes is kept as a line.
#include <algorithm>
#include <memory>
#include <string>

#include "ShellWindowFixture.h"
#include "engine/FakeSdkBackend.h"
#include "engine/sdk/SdkBridge.h"
#include "services/sdk/VantSdk.h"
#include "services/sdk/VantSdkListener.h"

namespace e2etest {

class SdkWindowTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    qb::VantSdk::Reset();
    qb::VantSdkListener::ResetForTests();
    auto made = std::make_unique<enginetest::FakeSdkBackend>();
    sdk = made.get();
    engine::SdkBridge::Install(std::move(made));
    sdk->answers["isGoogleLogin"] = false;
    qb::VantSdk::Instance().Init();
    sdk->calls.clear();
  }
  void TearDown() override {
    qb::VantSdkListener::ResetForTests();
    qb::VantSdk::Reset();
    engine::SdkBridge::Reset();
    ShellWindowTest::TearDown();
  }
  bool Called(const std::string& line) const {
    auto lines = sdk->CallLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  enginetest::FakeSdkBackend* sdk = nullptr;
};

}  // namespace e2etest
