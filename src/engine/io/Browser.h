#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web pages in the device's browser. A window backend installs the opener (the system's
// browser); without one (headless, tests) a page is only recorded. Only http and https
// addresses are opened: an address is never handed to the system as anything else.
class Browser {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // False when the address is refused or the opener failed (logged).
  static bool OpenURL(std::string_view url);
  // Null goes back to recording only.
  static void InstallOpener(Opener opener);
  // Every address accepted since the last Reset, in order.
  static const std::vector<std::string>& Opened();
  // Forgets the recorded addresses (the opener stays).
  static void Reset();
};

}  // namespace engine
