#pragma once
#include "engine/io/HttpRequest.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// HTTP client on libcurl's multi interface. Requests run side by side without threads of our
// own: Poll, called once a frame on the main thread, advances every transfer without blocking
// and completes the finished ones. A time-out of zero means none. Certificates are checked.
class Http {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Callback = HttpRequest::Callback;
  using Timeout = std::chrono::milliseconds;

  static std::shared_ptr<HttpRequest> Get(const std::string& url, Timeout timeout, Callback onDone = {});
  // A form-encoded POST: each name and value percent-encoded, fields in the given order.
  static std::shared_ptr<HttpRequest> PostForm(const std::string& url, const Fields& fields, Timeout timeout,
                                               Callback onDone = {});
  // A POST of a JSON text with "content-type: application/json".
  static std::shared_ptr<HttpRequest> PostJson(const std::string& url, const std::string& json, Timeout timeout,
                                               Callback onDone = {});
  // A POST whose body is sent exactly as given, with libcurl's default form content type.
  static std::shared_ptr<HttpRequest> PostRaw(const std::string& url, const std::string& body, Timeout timeout,
                                              Callback onDone = {});

  static void Poll();
  static size_t PendingCount();
  // Cancels every pending request (tests, shutdown).
  static void CancelAll();

 private:
  friend class HttpRequest;
  static std::shared_ptr<HttpRequest> NewRequest(Callback onDone);
  static void Cancel(HttpRequest& request);
};

}  // namespace engine
