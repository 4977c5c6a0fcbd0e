/*
 * Sends real HTTP posts to an httplib server on a loopback port and checks what the callback is
 * told. The fixture runs the server on its own thread, while replies reach the callback as the
 * test steps the engine. The /ok handler keeps the request it saw, so a test can compare both
 * sides once Post has returned.
 */
#include "foundation/HttpUtil.h"

#include "engine/io/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "support/LoopbackServer.h"

using namespace std::chrono_literals;
using qb::HttpErrorCode;
using qb::HttpUtil;

namespace {
struct Reply {
  int calls = 0;
  // Stays -1 until a report arrives.
  int code = -1;
  std::optional<std::string> data;
};

class HttpUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Post("/ok", [this](const httplib::Request& req, httplib::Response& res) {
      body_ = req.body;
      contentType_ = req.get_header_value("Content-Type");
      res.status = 500;  // an error status is read like any other reply
      res.set_content(R"({"code":40029,"errMsg":"bad","data":"payload"})", "application/json");
    });
    server_.Post("/html", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>", "text/html"); });
    // One request per connection, so no idle keep-alive connection holds up the server's shutdown.
    server_.set_keep_alive_max_count(1);
    // Binding before the thread starts fixes port_ for Url; port 0 is never used in an address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    engine::Http::CancelAll();
    server_.stop();
    // A thread still joinable when destroyed would end the process, and join returns only after
    // stop has ended the listening loop.
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The callback holds reply by reference, so reply must outlive the request. sideEffect runs on
  // the first report only, which lets a second report pass without throwing again.
  void Post(const std::string& url, Reply& reply, std::function<void()> sideEffect = {}) {
    HttpUtil::I()->HttpPost(url, {{"uid", "u1"}, {"n", 2}}, [&reply, sideEffect](int code, const std::optional<std::string>& data) {
      ++reply.calls;
      reply.code = code;
      reply.data = data;
      if (sideEffect && reply.calls == 1) sideEffect();
    });
    // After 20 seconds without a report the loop gives up, leaving calls at 0 for the test to fail
    // on instead of hanging.
    for (auto giveUp = std::chrono::steady_clock::now() + 20s; reply.calls == 0 && std::chrono::steady_clock::now() < giveUp;) {
      engine_->Step();
      std::this_thread::sleep_for(1ms);
    }
    for (int i = 0; i < 3; ++i) engine_->Step();  // no second report follows
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::string body_, contentType_;
  std::unique_ptr<engine::Engine> engine_;
};
}  // namespace

TEST_F(HttpUtilTest, PostsJsonAndReportsTheServersCodeAndData) {
  Reply reply;
  Post(Url("/ok"), reply);
  EXPECT_EQ(reply.calls, 1);
  EXPECT_EQ(reply.code, HttpErrorCode::CodeInValid);
  EXPECT_EQ(reply.data, "payload");
  // The keys arrive sorted, n before uid, although Post lists uid first.
  EXPECT_EQ(body_, R"({"n":2,"uid":"u1"})");
  EXPECT_EQ(contentType_, "application/json");
}

TEST_F(HttpUtilTest, UnreachableHostAndUnreadableReply) {
  Reply unreachable;
  Post("http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/x", unreachable);
  EXPECT_EQ(unreachable.calls, 1);
  EXPECT_EQ(unreachable.code, HttpErrorCode::ServerTimeout);
  EXPECT_FALSE(unreachable.data);
  Reply html;
  Post(Url("/html"), html);
  EXPECT_EQ(html.calls, 1);
  EXPECT_EQ(html.code, HttpErrorCode::ServerUnknownError);
}

TEST_F(HttpUtilTest, AThrowingCallbackIsAnsweredWithSerializationFailed) {
  Reply reply;
  // The first report raises calls to 1 and then throws; the second overwrites code and data, so
  // the checks below see only the latter's values.
  Post(Url("/ok"), reply, [] { throw std::runtime_error("cannot use it"); });
  EXPECT_EQ(reply.calls, 2);
  EXPECT_EQ(reply.code, HttpErrorCode::SerializationFailed);
  EXPECT_FALSE(reply.data);
}
