#pragma once
#include "foundation/HolderSingleton.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// Codes of the JSON POST utility and of the servers' replies.
struct HttpErrorCode {
  static constexpr int Ok = 0;
  static constexpr int ServerTimeout = 4003;       // the request did not get through
  static constexpr int ServerUnknownError = 4004;  // the reply is not a ResponseData
  static constexpr int SerializationFailed = 4005; // the caller's callback failed
  static constexpr int CodeInValid = 40029;
  static constexpr int LimitRequestCount = 45011;
  static constexpr int HighRiskUser = 40226;
};

// The reply of a server: JSON members "code", "errMsg" and "data".
struct ResponseData {
  int32_t code = 0;
  std::optional<std::string> errMsg;
  std::optional<std::string> data;
};

// Posts an object as JSON and reports (code, data) to a callback, from a routine on its holder
// component "Zel.Utils.HttpUtil_holder".
class HttpUtil : public HolderSingleton<HttpUtil> {
 public:
  static constexpr std::string_view kTypeName = "Zel.Utils.HttpUtil";
  static constexpr std::string_view LogPrefix = "[HttpUtil]: ";
  static constexpr int HttpRequestTimeout = 10;  // seconds

  using Result = std::function<void(int code, const std::optional<std::string>& data)>;

  // A request that fails to get through reports (4003, none); a reply that is not a
  // ResponseData (4004, none); otherwise (code, data), and (4005, none) when that call throws.
  void HttpPost(const std::string& url, const nlohmann::json& postObj, Result result);

  // None when the text is not a JSON object.
  static std::optional<ResponseData> ParseResponse(std::string_view body);

 protected:
  void Init() override {}
};

}  // namespace qb
