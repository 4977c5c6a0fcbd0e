/*
 * Serializes an object, posts it from a coroutine and turns the outcome into a code and optional
 * data for the callback. HttpPost returns once the routine is started; the routine waits for the
 * request, tells a transport failure from an unreadable reply, and hands the rest through
 * ParseResponse to Report. Exceptions from the callback stop in Report and do not reach the
 * routine.
 */
#include "foundation/HttpUtil.h"

#include "engine/core/Routine.h"
#include "engine/io/Http.h"

#include <chrono>
#include <exception>

namespace qb {

namespace {
// A callback that throws is answered with the fallback codes; one that still throws is logged.
void Report(const HttpUtil::Result& result, int code, const std::optional<std::string>& data) {
  try {
    result(code, data);
    return;
  } catch (...) {
  }
  // The callback may have done part of its work before throwing, so it must stand repeated calls:
  // one that always throws on a reply with code 0 is called with 0, 4005 and 4004.
  try {
    result(HttpErrorCode::SerializationFailed, std::nullopt);
    return;
  } catch (...) {
  }
  try {
    result(HttpErrorCode::ServerUnknownError, std::nullopt);
  } catch (...) {
    engine::Log::Error("{}the result callback failed three times", HttpUtil::LogPrefix);
  }
}

// The parameters are taken by value because the coroutine outlives the HttpPost call; references
// to the caller's strings could dangle after the wait.
engine::Routine PostRoutine(std::string url, std::string body, HttpUtil::Result result) {
  auto request = engine::Http::PostJson(url, body, std::chrono::seconds(HttpUtil::HttpRequestTimeout));
  co_await engine::Wait::Done(request);
  const engine::HttpResult& reply = request->Result();
  if (!reply.transportOk) {
    if (result) Report(result, HttpErrorCode::ServerTimeout, std::nullopt);
    co_return;
  }
  std::optional<ResponseData> response = HttpUtil::ParseResponse(reply.body);
  if (!response) {
    if (result) Report(result, HttpErrorCode::ServerUnknownError, std::nullopt);
    co_return;
  }
  if (result) Report(result, response->code, response->data);
}

// A member that is missing, null or of another type reads as none and does not reject the reply.
std::optional<std::string> StringMember(const nlohmann::json& document, const char* name) {
  auto it = document.find(name);
  if (it == document.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

void HttpUtil::HttpPost(const std::string& url, const nlohmann::json& postObj, Result result) {
  // Invalid UTF-8 in a string is written as the replacement character; the default handler would
  // throw here.
  std::string body = postObj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  StartRoutine(PostRoutine(url, std::move(body), std::move(result)));
}

std::optional<ResponseData> HttpUtil::ParseResponse(std::string_view body) {
  nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  ResponseData response;
  if (auto code = document.find("code"); code != document.end() && code->is_number_integer()) {
    int64_t value = code->get<int64_t>();
    // A code such as 3000000000 does not fit 32 bits and leaves the default 0, as a missing or
    // non-integer code does.
    if (std::in_range<int32_t>(value)) response.code = static_cast<int32_t>(value);
  }
  response.errMsg = StringMember(document, "errMsg");
  response.data = StringMember(document, "data");
  return response;
}

}  // namespace qb
