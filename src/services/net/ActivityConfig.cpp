/*
 * Sends one form request per event kind and passes the reply body on as text. Two flags per kind
 * steer it: SendRequest refuses while either is set, and RequestRoutine clears the in-flight flag
 * on each of its exits but sets the done flag only for a JSON object. The routine waits for the
 * reply without blocking its caller, so callbacks normally run later.
 */
#include "services/net/ActivityConfig.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "services/net/ServerAddress.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {
constexpr std::chrono::seconds kTimeout{5};
}

const char* ActivityConfig::PathOf(UrlType url) {
  switch (url) {
    case UrlType::eUnicorn: return "/api/campaign/getCampaignFiveManRace";
    case UrlType::eDrill: return "/api/campaign/getCampaignMining";
    case UrlType::eDefault: break;
  }
  return "";
}

void ActivityConfig::SendRequest(UrlType url, Callback callback, Callback onUnreadable) {
  if (urlIsPull[url] || urlIsSucces[url]) return;
  // Set before the routine starts, because the routine clears it itself when there is no address;
  // setting it afterwards could leave the kind in flight for good.
  urlIsPull[url] = true;
  StartRoutine(RequestRoutine(url, std::move(callback), std::move(onUnreadable)));
}

bool ActivityConfig::IsReadable(const std::string& body) {
  // With exceptions off, text that does not parse gives a discarded value, which is no object, so
  // an empty body, a cut-off reply and a plain array all return false.
  return nlohmann::json::parse(body, nullptr, false).is_object();
}

engine::Routine ActivityConfig::RequestRoutine(UrlType url, Callback callback, Callback onUnreadable) {
  std::optional<std::string> address = ServerAddress::GameServer(PathOf(url));
  if (!address) {
    urlIsPull[url] = false;
    co_return;
  }
  VantSdk& sdk = VantSdk::Instance();
  engine::Http::Fields fields{{"version", sdk.GetConfig(VantSdk::CONFIG_KEY_VERSION_NAME)},
                              {"appid", sdk.GetConfig(VantSdk::CONFIG_KEY_APP_ID)}};
  auto request = engine::Http::PostForm(*address, fields, kTimeout);
  co_await engine::Wait::Done(request);
  urlIsPull[url] = false;
  const engine::HttpResult& reply = request->Result();
  if (!reply.Succeeded()) {
    engine::Log::Warning("----pull data failed: {}", reply.error);
    co_return;
  }
  // A page that is not the server's answer (a portal, a cut-off reply) leaves the kind open for
  // a later request instead of closing it for the run.
  if (!IsReadable(reply.body)) {
    engine::Log::Warning("----pull data failed: the reply is not a JSON object: {}", reply.body.substr(0, 200));
    if (onUnreadable) onUnreadable(reply.body);
    co_return;
  }
  // Marked done before the callback runs, so a SendRequest for the same kind from inside it
  // returns at once.
  urlIsSucces[url] = true;
  engine::Log::Info("----pull data success{}", reply.body);
  if (callback) callback(reply.body);
}

}  // namespace qb
