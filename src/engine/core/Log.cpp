/*
 * Filters log lines by a master switch and a minimum level, then passes each to the installed sink
 * or else to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
  bool enabled = true;
  LogLevel minLevel = LogLevel::Info;
  Log::Sink sink;
};

// Built on first use, so logging also works during the start-up of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

bool Log::Enabled(LogLevel level) {
  const LogState& state = State();
  return state.enabled && level >= state.minLevel;
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  // Checked again here because Write can be called directly, without the level helpers.
  if (!state.enabled || level < state.minLevel) return;
  if (state.sink) {
    state.sink(level, text);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(State().sink);
  State().sink = std::move(sink);
  return previous;
}

}  // namespace engine
