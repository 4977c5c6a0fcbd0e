#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qb {

// Named messages between the game and runtime editor tools: each name has a list of callbacks
// that take an argument array and answer a value.
class RuntimeEditorMessageBridge {
 public:
  RuntimeEditorMessageBridge() = delete;

  using Args = std::vector<std::any>;
  using Callback = std::function<std::any(const Args&)>;
  // Names one registration, for its removal.
  using Token = uint64_t;

  static Token RegisterMessageCallback(const std::string& name, Callback callback);
  // Nothing when the name or the registration is unknown.
  static void UnRegisterMessageCallback(const std::string& name, Token token);
  static void UnRegisterAllMessageCallback();
  // Calls every callback of the name in registration order and answers the last one's value;
  // an empty value when the name has none.
  static std::any InvokeCallbackByMessage(const std::string& name, const Args& args);

 private:
  struct Registration {
    Token token;
    Callback callback;
  };
  // Made on the first registration.
  static inline std::unique_ptr<std::map<std::string, std::vector<Registration>>> sCallBackDic_;
  static inline Token lastToken_ = 0;
};

}  // namespace qb
