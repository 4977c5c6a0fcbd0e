#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine {

// The outcome of one exchange. Callers differ on what counts as success, so all facts are kept.
struct HttpResult {
  bool transportOk = false;  // a reply arrived, whatever its status
  bool timedOut = false;
  long status = 0;    // HTTP status, 0 when no reply arrived
  std::string body;   // the reply body as received, also for error statuses
  std::string error;  // why it failed: the transport error, "HTTP <status>", or "cancelled"

  bool IsHttpError() const { return status >= 400; }
  // A reply without an HTTP error status.
  bool Succeeded() const { return transportOk && !IsHttpError(); }
};

// The handle of one request started by Http. It completes inside Http::Poll on the main thread,
// which also runs its completion callback. Dropping the handle does not stop the request.
class HttpRequest {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  bool IsDone() const { return done_; }
  // Meaningful once done.
  const HttpResult& Result() const { return result_; }
  // Stops a pending request: it is done at once with the error "cancelled" and its callback
  // never runs. Nothing happens once it is done.
  void Cancel();

 private:
  friend class Http;
  explicit HttpRequest(Callback callback) : callback_(std::move(callback)) {}
  // Completes the request once; only a completion that is not a cancel notifies the callback.
  void Finish(HttpResult result, bool notify);

  Callback callback_;
  HttpResult result_;
  bool done_ = false;
};

}  // namespace engine
