#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/SdkBackend.h"

namespace enginetest {

// A platform SDK that records every call and answers from a table by call line or by method
// (nothing for a method without an answer); a queue of answers for one method serves them in turn.
class FakeSdkBackend final : public engine::SdkBackend {
 public:
  engine::SdkReply Call(std::string_view method, const engine::SdkArgs& args) override {
    calls.push_back({std::string(method), args});
    auto queued = queuedAnswers.find(std::string(method));
    if (queued != queuedAnswers.end() && !queued->second.empty()) {
      engine::SdkReply reply = queued->second.front();
      queued->second.erase(queued->second.begin());
      return reply;
    }
    auto byCall = answersByCall.find(CallLine(calls.back()));
    if (byCall != answersByCall.end()) return byCall->second;
    auto it = answers.find(std::string(method));
    return it == answers.end() ? engine::SdkReply{} : it->second;
  }
  void Tick() override { ++ticks; }

  // A call as a "method(arg, arg)" line.
  static std::string CallLine(const engine::SdkCall& call) {
    std::string line = call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
      if (i) line += ", ";
      const auto& arg = call.args[i];
      line += std::holds_alternative<int>(arg) ? std::to_string(std::get<int>(arg)) : std::get<std::string>(arg);
    }
    return line + ")";
  }
  // The recorded calls as lines.
  std::vector<std::string> CallLines() const {
    std::vector<std::string> lines;
    for (const auto& call : calls) lines.push_back(CallLine(call));
    return lines;
  }

  std::vector<engine::SdkCall> calls;
  std::map<std::string, engine::SdkReply> answers;
  // Answers for one call line ("getConfig(11)"), before the answers by method.
  std::map<std::string, engine::SdkReply> answersByCall;
  std::map<std::string, std::vector<engine::SdkReply>> queuedAnswers;
  int ticks = 0;
};

}  // namespace enginetest
