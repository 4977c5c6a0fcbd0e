#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ServicesSdkFixture.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "services/net/ServerAddress.h"
#include "support/LoopbackServer.h"

namespace servicestest {

// The services against the loopback server: every host setting points at it, the SDK is the
// recording fake with the app id "app", the version "2.3.4" and the uuid "device-1". Base is
// ServicesSdkTest or a fixture built on it.
template <class Base>
class ServerTestOn : public Base {
 protected:
  using Base::engine;
  using Base::fake;

  void SetUp() override {
    Base::SetUp();
    ASSERT_TRUE(server.Start());
    PointAt(server.BaseUrl());
    fake->answersByCall["getConfig(1)"] = std::string("app");
    fake->answersByCall["getConfig(9)"] = std::string("2.3.4");
    fake->answersByCall["getConfig(11)"] = std::string("device-1");
    if (!qb::VantSdk::Instance().IsBound()) this->Bind();
    // The receiver's first frame tells the SDK it started; tests see only their own calls.
    engine().Run(1);
    fake->calls.clear();
  }
  void TearDown() override {
    engine::Http::CancelAll();
    server.Stop();
    Base::TearDown();
  }

  // Every server at this base address (a closed port, or "" for none).
  static void PointAt(const std::string& base) {
    engine::Settings::Set(qb::ServerAddress::kGameServer, base);
    engine::Settings::Set(qb::ServerAddress::kStatisticsServer, base);
    engine::Settings::Set(qb::ServerAddress::kProbePage, base.empty() ? base : base + testsupport::LoopbackServer::kProbe);
    engine::Settings::Set(qb::ServerAddress::kGeolocation,
                          base.empty() ? base : base + testsupport::LoopbackServer::kGeolocation);
  }

  // Runs frames, with the real time the replies need, until the condition holds; a generous
  // bound makes a broken exchange fail instead of hang.
  void RunUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      engine().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(condition());
  }
  // Runs frames until no request is pending, then a few more.
  void Settle() {
    RunUntil([] { return engine::Http::PendingCount() == 0; });
    engine().Run(3);
  }

  testsupport::LoopbackServer server;
};

class ServerTest : public ServerTestOn<ServicesSdkTest> {};

}  // namespace servicestest
