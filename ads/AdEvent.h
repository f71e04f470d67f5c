#pragma once
// A multicast event whose subscribe and unsubscribe may be called from any thread. The handler list
// is immutable; a change builds a new list and swaps it in with a compare-and-swap, retrying when
// another thread changed it first. Raising calls the handlers of the list as it stood.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  /// Names one subscription, for unsubscribe.
  using Token = std::uint64_t;

  AdEvent() : handlers_(std::make_shared<const List>()) {}
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  Token subscribe(Handler handler) {
    const Token token = next_token_.fetch_add(1, std::memory_order_relaxed);
    Entry entry{token, std::move(handler)};
    change([&entry](List& list) { list.push_back(entry); });
    return token;
  }

  /// Removes the subscription of `token`; an unknown token changes nothing.
  void unsubscribe(Token token) {
    change(
        [token](List& list) { std::erase_if(list, [token](const Entry& e) { return e.token == token; }); });
  }

  void raise(Args... args) const {
    const std::shared_ptr<const List> list = handlers_.load();
    for (const Entry& e : *list) e.handler(args...);
  }

  std::size_t handler_count() const { return handlers_.load()->size(); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Edit>
  void change(Edit edit) {
    std::shared_ptr<const List> current = handlers_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      edit(*next);
      if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> handlers_;
  std::atomic<Token> next_token_{1};
};
