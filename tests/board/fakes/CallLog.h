#pragma once
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/IntCoord.h"

namespace qb::testing {

// The calls a recording fake got, one line each: the call's name and its arguments, a cell
// written as "row col" ("AddDestroyBall 3", "NegativeLaser 4 5 1").
class CallLog {
 public:
  // Recorded calls starting with `prefix`.
  int CountCalls(std::string_view prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
  }

  std::vector<std::string> calls;

 protected:
  template <class... Args>
  void Log(std::string_view call, const Args&... args) {
    std::string line(call);
    ((line += " " + Text(args)), ...);
    calls.push_back(std::move(line));
  }

  static std::string Text(const IntCoord& c) { return fmt::format("{} {}", c.row, c.col); }
  template <class T>
  static std::string Text(const T& value) {
    return fmt::format("{}", value);
  }
};

}  // namespace qb::testing
