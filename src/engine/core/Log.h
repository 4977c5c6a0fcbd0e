#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The one logger of the program. Lines go to stderr unless a sink is installed (tests capture
// lines through a sink). Engine logging can be switched off as a whole, as the loading scene does.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static bool Enabled(LogLevel level);
  static void SetEnabled(bool enabled);
  static void SetMinLevel(LogLevel level);
  // Installs a sink and returns the previous one; an empty sink restores stderr output.
  static Sink SetSink(Sink sink);
};

}  // namespace engine
