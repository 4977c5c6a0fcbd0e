/*
 * Runs the HTTP client against a real server on the loopback address and checks results, errors,
 * sent bodies, cancelling and callbacks. The server works on its own threads, while the client
 * makes progress for the test through Http::Poll(), which completes requests and runs their
 * callbacks. A test therefore starts a request, polls until it is done and only then reads
 * Result(). What the server received is shared between the threads and guarded by the fixture's
 * mutex.
 */
#include "engine/io/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using engine::Http;
using engine::HttpRequest;
using engine::HttpResult;
using namespace std::chrono_literals;

namespace {

// What the server saw of the last request; written on the server's threads.
struct Seen {
  std::string body;
  std::string contentType;
  std::string method;
  // Fields as httplib parsed and decoded them. Their order need not be the order sent, so a test
  // sorts them before comparing.
  std::vector<std::pair<std::string, std::string>> params;
};

// Each test gets its own server and port, so a held or cancelled request cannot reach into the
// next test.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    // The pattern lets only digits through, so the conversion to a number has something to read,
    // and the body repeats them for the test to compare.
    server_.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("reason " + std::string(req.matches[1]), "text/plain");
    });
    // Holds the reply until TearDown sets release_, or for 10 s at most. That keeps a request
    // unanswered long enough to time out or be cancelled.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, 10s, [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test reads seen_ from its own.
      std::lock_guard lock(mutex_);
      // The whole record is replaced, with an empty field list, so nothing from an earlier request
      // remains.
      seen_ = {req.body, req.get_header_value("Content-Type"), req.method, {}};
      for (const auto& [name, value] : req.params) seen_.params.emplace_back(name, value);
      res.set_content("ok:" + req.body, "text/plain");
    });
    // One request per connection: a kept-alive idle connection would hold stop() for seconds.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, so test runs side by side do not collide.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // Listening blocks its thread until stop(), hence a thread of its own. Binding came first, so
    // the port is known already, and SetUp then waits until the server is running.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }

  void TearDown() override {
    // The order matters. Pending requests are cancelled first, so no callback can run into a
    // finished test's locals. Then a handler waiting in /slow is released, as the server would
    // otherwise wait for it while stopping, and stop() ends the listening that join() waits for.
    Http::CancelAll();
    {
      std::lock_guard lock(mutex_);
      // Changed under the mutex, so a handler between testing the flag and falling asleep cannot
      // miss the notification.
      release_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls as the frame loop does, with a generous bound so a broken client fails instead of hanging.
  static void PollUntil(const std::function<bool()>& condition) {
    // The steady clock does not jump when the system time is set, so the bound holds.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      Http::Poll();
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(condition());
  }
  static void PollUntilDone(const std::vector<std::shared_ptr<HttpRequest>>& requests) {
    PollUntil([&] { return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); }); });
  }

  // Returns a copy made under the lock, so the caller can inspect it while the server goes on.
  Seen LastSeen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  Seen seen_;
};

}  // namespace

TEST_F(HttpTest, GetDeliversTheBodyAndRunsTheCallbackInsidePoll) {
  // given a GET with a completion callback
  int calls = 0;
  HttpResult notified;
  auto request = Http::Get(Url("/hello"), 5s, [&](const HttpResult& result) {
    ++calls;
    notified = result;
  });
  // then nothing completes before the frame loop polls
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(calls, 0);
  PollUntilDone({request});
  // when it completes, then the result and the notice agree
  const HttpResult& result = request->Result();
  EXPECT_TRUE(result.transportOk);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.body, "hi");
  EXPECT_TRUE(result.error.empty());
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(notified.body, "hi");
  EXPECT_EQ(Http::PendingCount(), 0u);
  // One more poll shows that a finished request is not notified again.
  Http::Poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, ErrorStatusesKeepTheirBodyButDoNotSucceed) {
  for (int status : {404, 500}) {
    auto request = Http::Get(Url("/status/" + std::to_string(status)), 5s);
    PollUntilDone({request});
    const HttpResult& result = request->Result();
    // The transport counts as fine because a complete reply arrived; only the status makes the
    // request fail, and error then reads "HTTP 404" or "HTTP 500".
    EXPECT_TRUE(result.transportOk) << status;
    EXPECT_EQ(result.status, status);
    EXPECT_EQ(result.body, "reason " + std::to_string(status));
    EXPECT_TRUE(result.IsHttpError());
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.error, "HTTP " + std::to_string(status));
  }
}

TEST_F(HttpTest, SlowReplyTimesOut) {
  // The handler holds its reply far longer than 200 ms, so the client's limit ends the request.
  auto request = Http::Get(Url("/slow"), 200ms);
  PollUntilDone({request});
  const HttpResult& result = request->Result();
  EXPECT_FALSE(result.transportOk);
  EXPECT_TRUE(result.timedOut);
  EXPECT_FALSE(result.Succeeded());
  EXPECT_FALSE(result.error.empty());
}

TEST_F(HttpTest, RefusedConnectionIsATransportFailure) {
  // given a port that is bound but not listening, so connecting is refused
  const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The zeroed address asks for port 0, which makes the system choose one, and getsockname reads
  // back which.
  socklen_t length = sizeof(address);
  ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  int calls = 0;
  auto request = Http::PostForm(url, {{"a", "1"}}, 5s, [&](const HttpResult&) { ++calls; });
  // The socket is kept open until the request is done, so no other program can take the port and
  // answer on it.
  PollUntilDone({request});
  ::close(socketFd);
  const HttpResult& result = request->Result();
  EXPECT_FALSE(result.transportOk);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(calls, 1) << "a failure is notified like a success";
}

TEST_F(HttpTest, FormFieldsArriveEncodedInTheirOrder) {
  // given values holding separators, spaces, an empty value and non-ASCII text
  const Http::Fields fields = {
      {"appid", "app 1"}, {"uid", "42"}, {"redcode", "x&uid=evil "}, {"empty", ""}, {"name", "Zoë"}};
  // The redcode value shows why encoding matters: sent raw, its "&uid=" would arrive as a second
  // uid field. Encoded it is x%26uid%3Devil%20, and the ë becomes its two UTF-8 bytes, %C3%AB.
  auto request = Http::PostForm(Url("/echo"), fields, 5s);
  PollUntilDone({request});
  ASSERT_TRUE(request->Result().Succeeded());
  const Seen seen = LastSeen();
  // then each field arrives whole, once, in the caller's order
  EXPECT_EQ(seen.body, "appid=app%201&uid=42&redcode=x%26uid%3Devil%20&empty=&name=Zo%C3%AB");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  // The body has shown the order already. Sorting both lists compares the decoded pairs whatever
  // order the server keeps them in.
  std::vector<std::pair<std::string, std::string>> sorted = fields;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::pair<std::string, std::string>> received = seen.params;
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, sorted);
}

TEST_F(HttpTest, JsonAndRawBodiesAreSentUnchanged) {
  const std::string json = R"({"code":0,"data":"a&b=c"})";
  // Looks like a form and holds "&", "=", brackets and quotes. PostRaw must leave it as it is,
  // since the caller has already put the body together.
  const std::string raw = R"(appid=1&uid=2&version=3&sub_version=1.0&levelInfo=[{"level_id":7,"country":"WW"}])";
  auto jsonRequest = Http::PostJson(Url("/echo"), json, 5s);
  PollUntilDone({jsonRequest});
  EXPECT_EQ(LastSeen().body, json);
  EXPECT_EQ(LastSeen().contentType, "application/json");
  EXPECT_EQ(jsonRequest->Result().body, "ok:" + json);

  // a body over 1 KiB is sent unchanged too
  for (const std::string& body : {raw, std::string(4000, 'z')}) {
    auto rawRequest = Http::PostRaw(Url("/echo"), body, 5s);
    PollUntilDone({rawRequest});
    EXPECT_EQ(LastSeen().body, body);
    EXPECT_EQ(LastSeen().method, "POST");
  }
}

TEST_F(HttpTest, CancelledRequestIsDoneAtOnceAndNeverNotifies) {
  int calls = 0;
  auto request = Http::Get(Url("/slow"), 5s, [&](const HttpResult&) { ++calls; });
  Http::Poll();
  // Cancelling finishes the request by itself: it is done, has its result and is no longer pending
  // before the next poll. The poll further down shows that its callback stays silent.
  request->Cancel();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result().error, "cancelled");
  EXPECT_FALSE(request->Result().transportOk);
  EXPECT_EQ(Http::PendingCount(), 0u);
  Http::Poll();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, RequestsRunSideBySideWithoutHeldHandles) {
  // given a request whose handle is dropped, one whose callback throws, and one that chains another
  std::vector<std::string> order;
  // The returned handle is thrown away, so the request has to be kept alive by Http itself until
  // its callback has run.
  Http::Get(Url("/status/404"), 5s,
            [&](const HttpResult& r) { order.push_back("dropped " + std::to_string(r.status)); });
  // The callback runs inside Poll. The exception must not leave it, as nothing in the polling
  // helper would catch it.
  auto throwing = Http::Get(Url("/hello"), 5s, [](const HttpResult&) { throw std::runtime_error("listener bug"); });
  std::shared_ptr<HttpRequest> chained;
  // Starts a request from inside a callback, so the pending requests change while Poll is working
  // on them.
  auto first = Http::PostJson(Url("/echo"), "{}", 5s, [&](const HttpResult&) {
    chained = Http::Get(Url("/hello"), 5s, [&](const HttpResult& r) { order.push_back("chained " + r.body); });
  });
  // chained is null until the first callback has run, hence the test before IsDone(). The pending
  // count covers the request whose handle was dropped.
  PollUntil([&] { return throwing->IsDone() && chained && chained->IsDone() && Http::PendingCount() == 0; });
  // then every one completed and a throwing callback stopped nothing
  EXPECT_TRUE(throwing->Result().Succeeded());
  // Which of the two finishes first is left open, so only the set of notes is compared.
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<std::string>{"chained hi", "dropped 404"}));
}

TEST_F(HttpTest, MalformedUrlFailsThroughTheNormalPath) {
  int calls = 0;
  auto request = Http::Get("not a url at all", 1s, [&](const HttpResult&) { ++calls; });
  // Even a URL that cannot work is not reported from inside Get. The caller has its handle first
  // and learns of the failure by polling, with one callback.
  EXPECT_FALSE(request->IsDone());
  PollUntilDone({request});
  EXPECT_FALSE(request->Result().transportOk);
  EXPECT_FALSE(request->Result().error.empty());
  EXPECT_EQ(calls, 1);
}
