#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/FakeSdkBackend.h"
#include "engine/SdkFixture.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/sdk/VantSdkListener.h"

namespace servicestest {

// "name(a, b, ...)" with enumerations as their numbers: how the tests write raised events.
inline std::string Arg(const std::string& s) { return s; }
inline std::string Arg(const char* s) { return s; }
inline std::string Arg(bool b) { return b ? "true" : "false"; }
template <typename T>
  requires(std::is_enum_v<T> || std::is_integral_v<T>)
std::string Arg(T value) {
  return std::to_string(static_cast<long long>(value));
}
template <typename... Args>
std::string Event(const std::string& name, Args... args) {
  std::vector<std::string> parts{Arg(args)...};
  return name + "(" + fmt::format("{}", fmt::join(parts, ", ")) + ")";
}

// A fresh engine, SDK bridge, receiver state and remote configuration per test; the SDK is a
// recording fake until a test installs another.
class ServicesSdkTest : public enginetest::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    qb::VantSdk::Reset();
    qb::VantSdkListener::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    auto made = std::make_unique<enginetest::FakeSdkBackend>();
    fake = made.get();
    engine::SdkBridge::Install(std::move(made));
  }
  void TearDown() override {
    SdkTest::TearDown();
    qb::VantSdkListener::ResetForTests();
    qb::VantSdk::Reset();
    qb::RemoteConfig::ResetForTests();
  }
  // Binds the installed SDK and forgets the start-up calls.
  void Bind() {
    qb::VantSdk::Instance().Init();
    ASSERT_TRUE(qb::VantSdk::Instance().IsBound());
    if (fake) fake->calls.clear();
  }

  enginetest::FakeSdkBackend* fake = nullptr;
};

}  // namespace servicestest
