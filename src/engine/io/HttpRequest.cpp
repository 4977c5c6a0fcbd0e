/*
 * Completes a request at most once, storing its result before any callback runs.
 */
#include "engine/io/HttpRequest.h"

#include "engine/core/Log.h"
#include "engine/io/Http.h"

#include <exception>

namespace engine {

void HttpRequest::Cancel() { Http::Cancel(*this); }

void HttpRequest::Finish(HttpResult result, bool notify) {
  if (done_) return;
  result_ = std::move(result);
  done_ = true;
  // Moved out first, so the callback's captures are released on return even when it is not run.
  Callback callback = std::move(callback_);
  if (!notify || !callback) return;
  try {
    callback(result_);
  } catch (const std::exception& e) {
    Log::Error("HTTP completion callback failed: {}", e.what());
  }
}

}  // namespace engine
