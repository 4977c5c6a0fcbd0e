#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of listeners. Adding the same callable twice adds it twice; Remove takes out
// the one listener its token names. Invoke calls the listeners present when it starts, in the
// order they were added; listeners added or removed during an Invoke take effect afterwards
// (a removed listener is not called).
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Add(Listener listener) {
    Token token = ++lastToken_;
    listeners_.push_back({token, std::move(listener)});
    return token;
  }
  bool Remove(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->token == token) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  // Replaces every listener by this one.
  Token Set(Listener listener) {
    listeners_.clear();
    return Add(std::move(listener));
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (const auto& entry : snapshot)
      if (Contains(entry.token)) entry.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  bool Contains(Token token) const {
    for (const auto& e : listeners_)
      if (e.token == token) return true;
    return false;
  }
  std::vector<Entry> listeners_;
  Token lastToken_ = 0;
};

}  // namespace engine
