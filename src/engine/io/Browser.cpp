/*
 * Checks an address, records it and hands it to the installed opener, if there is one. All calls
 * share one state object, created on first use.
 */
#include "engine/io/Browser.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct BrowserState {
  Browser::Opener opener;
  std::vector<std::string> opened;
};

BrowserState& State() {
  static BrowserState state;
  return state;
}

bool IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"})
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

bool Browser::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Browser: refused to open \"{}\": not an http or https address", url);
    return false;
  }
  BrowserState& state = State();
  state.opened.emplace_back(url);
  // The address is recorded before the opener runs, so it stays listed even if opening fails.
  if (state.opener && !state.opener(state.opened.back())) {
    Log::Warning("Browser: could not open {}", url);
    return false;
  }
  return true;
}

void Browser::InstallOpener(Opener opener) { State().opener = std::move(opener); }

const std::vector<std::string>& Browser::Opened() { return State().opened; }

void Browser::Reset() { State().opened.clear(); }

}  // namespace engine
