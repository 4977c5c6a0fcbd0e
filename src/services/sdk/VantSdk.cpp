/*
 * Turns typed calls into SDK calls by method name. Every call goes through Dispatch, which drops
 * it while nothing is bound and turns a thrown std::exception into a log line and an empty reply.
 * Init has to come first, since it alone sets the bound flag.
 */
#include "services/sdk/VantSdk.h"

#include <array>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/SdkBridge.h"
#include "services/sdk/VantSdkListener.h"

namespace qb {

namespace {
// The SDK method of each analytics platform, in the order the calls are made.
constexpr std::array<std::pair<VantSdk::EventPlatform, const char*>, 5> kTrackMethods{{
    {VantSdk::EventPlatform::Clickhouse, "trackEventToZel"},
    {VantSdk::EventPlatform::Firebase, "trackEventToFirebase"},
    {VantSdk::EventPlatform::Appsflyer, "trackEventToAppsflyer"},
    {VantSdk::EventPlatform::Facebook, "trackEventToFacebook"},
    {VantSdk::EventPlatform::Conversion, "trackEventToConversion"},
}};
}  // namespace

VantSdk::RunScope::~RunScope() {
  engine::SdkBridge::Reset();
  Reset();
}

void VantSdk::Init() {
  if (bound_) return;
  try {
    if (VantSdkListener* listener = VantSdkListener::Instance()) listener->SetEnabled(true);
    engine::SdkBridge::Bind();
    // Set before onCreate is sent, because Dispatch drops calls while the flag is false. An
    // exception from onCreate is caught in Dispatch, so the bridge stays bound.
    bound_ = true;
    // The desktop has no activity to hand over.
    Send("onCreate");
  } catch (const std::exception& e) {
    engine::Log::Error("VantSdk Init Error:::\n{}\n", e.what());
  }
}

engine::SdkReply VantSdk::Dispatch(std::string_view method, const engine::SdkArgs& args) {
  engine::SdkBackend* sdk = bound_ ? engine::SdkBridge::Installed() : nullptr;
  if (!sdk) return {};
  try {
    return sdk->Call(method, args);
  } catch (const std::exception& e) {
    engine::Log::Error("VantSdk {} failed: {}", method, e.what());
    return {};
  }
}

bool VantSdk::CallBool(std::string_view method, const engine::SdkArgs& args, bool unbound) {
  engine::SdkReply reply = Dispatch(method, args);
  // The unbound default also answers for a bound SDK whose call threw or replied with another
  // type; only then is a warning logged.
  if (const bool* value = std::get_if<bool>(&reply)) return *value;
  if (bound_) engine::Log::Warning("VantSdk {} answered no bool", method);
  return unbound;
}

std::string VantSdk::CallString(std::string_view method, const engine::SdkArgs& args) {
  engine::SdkReply reply = Dispatch(method, args);
  if (std::string* value = std::get_if<std::string>(&reply)) return std::move(*value);
  if (bound_) engine::Log::Warning("VantSdk {} answered no string", method);
  return "";
}

void VantSdk::TrackEvent(EventPlatform platforms, const std::string& category, const std::string& data) {
  // Both branches make a temporary string, which the reference keeps alive until the method
  // returns.
  const std::string& sent = data.empty() ? std::string("default,default") : data;
  // Flags 9 (1 + 8) send trackEventToZel, then trackEventToAppsflyer.
  for (const auto& [platform, method] : kTrackMethods)
    if (HasFlag(platforms, platform)) Send(method, {category, sent});
}

void VantSdk::ShowBanner(int pos) {
  // Send would drop the call anyway; returning here also keeps the log line out while unbound.
  if (!bound_) return;
  Send("showBanner", {pos});
  engine::Log::Warning("showBanner");
}

std::string VantSdk::GetRemoteConfigString(const std::string& remoteKey, const std::string& /*defaultValue*/) {
  return CallString("getRemoteConfigString", {remoteKey});
}

}  // namespace qb
