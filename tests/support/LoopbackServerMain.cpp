// The game's servers on this machine, for playing by hand: serves until interrupted and prints
// every request. With --write-settings it writes a settings document that points the game at it
// (quorbel --settings FILE). With --faults every endpoint fails by that schedule (for example
// "delay,500,garbage": its first request times out, the next answers 500, the rest garbage).
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"

namespace {
volatile std::sig_atomic_t interrupted = 0;
void Interrupt(int) { interrupted = 1; }

int Usage() {
  std::cerr << "usage: loopback-server [--port N] [--write-settings FILE] [--faults delay,500,garbage,truncated,none]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::string settingsFile;
  std::vector<testsupport::Fault> faults;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) return Usage();
    if (flag == "--port") {
      char* end = nullptr;
      long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || value < 0 || value > 65535) return Usage();
      port = static_cast<int>(value);
    } else if (flag == "--write-settings") {
      settingsFile = argv[++i];
    } else if (flag == "--faults") {
      auto parsed = testsupport::LoopbackServer::ParseFaults(argv[++i]);
      if (!parsed) return Usage();
      faults = std::move(*parsed);
    } else {
      return Usage();
    }
  }

  testsupport::LoopbackServer server;
  server.SetFaultSchedule(faults);
  std::mutex printing;
  server.SetRequestListener([&printing](const testsupport::RecordedRequest& request) {
    std::lock_guard lock(printing);
    std::cout << request.method << ' ' << request.path;
    if (!request.body.empty()) std::cout << "  " << request.body;
    std::cout << std::endl;
  });
  if (!server.Start(port)) {
    std::cerr << "loopback-server: cannot listen on 127.0.0.1:" << port << '\n';
    return 1;
  }
  if (!settingsFile.empty()) {
    nlohmann::ordered_json settings{{"server.game", server.BaseUrl()},
                                    {"server.statistics", server.BaseUrl()},
                                    {"server.probe", server.Url(testsupport::LoopbackServer::kProbe)},
                                    {"server.geolocation", server.Url(testsupport::LoopbackServer::kGeolocation)}};
    std::ofstream out(settingsFile);
    out << settings.dump(2) << '\n';
    if (!out) {
      std::cerr << "loopback-server: cannot write " << settingsFile << '\n';
      return 1;
    }
  }
  std::cout << "Serving the game's servers at " << server.BaseUrl() << " (Ctrl+C stops)" << std::endl;
  std::signal(SIGINT, Interrupt);
  std::signal(SIGTERM, Interrupt);
  while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.Stop();
  return 0;
}
