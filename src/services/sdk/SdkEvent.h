#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qb {

// A multicast event of the SDK receiver. Adding and removing install a new handler list with
// an atomic compare-and-swap loop, so a handler added or removed from any thread is never
// lost. Invoke calls the handlers present when it starts, in the order they were added.
template <typename... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    Update([&](List& list) { list.push_back({token, handler}); });
    return token;
  }
  void Remove(Token token) {
    Update([&](List& list) { std::erase_if(list, [token](const Entry& e) { return e.token == token; }); });
  }
  void Clear() { handlers_.store(nullptr); }
  bool HasSubscribers() const {
    auto list = handlers_.load();
    return list && !list->empty();
  }

  void Invoke(Args... args) const {
    auto list = handlers_.load();
    if (!list) return;
    for (const Entry& entry : *list) entry.handler(args...);
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <typename Change>
  void Update(Change change) {
    std::shared_ptr<const List> old = handlers_.load();
    std::shared_ptr<const List> next;
    do {
      auto copy = old ? std::make_shared<List>(*old) : std::make_shared<List>();
      change(*copy);
      next = std::move(copy);
    } while (!handlers_.compare_exchange_weak(old, next));
  }

  std::atomic<std::shared_ptr<const List>> handlers_;
  std::atomic<Token> lastToken_{0};
};

}  // namespace qb
