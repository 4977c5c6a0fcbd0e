#pragma once
#include <fmt/format.h>

#include <string_view>

#include "engine/core/Log.h"

namespace qb {

// Information lines of the core library into the engine log.
class LogManager {
 public:
  LogManager() = delete;

  static void Log(std::string_view text) { engine::Log::Info("{}", text); }
  // A format with "{0}", "{1}" ... places; one that does not fit its arguments is logged as an
  // error instead.
  template <typename... Args>
  static void Log(std::string_view format, Args&&... args) {
    try {
      engine::Log::Info("{}", fmt::format(fmt::runtime(format), std::forward<Args>(args)...));
    } catch (const fmt::format_error& e) {
      engine::Log::Error("LogManager::Log \"{}\": {}", format, e.what());
    }
  }
};

}  // namespace qb
