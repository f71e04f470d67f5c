#pragma once
// An event of the SDK: handlers run on the main thread, in the order they subscribed, when the SDK
// delivers the event (always later than the call that caused it).

#include <functional>
#include <utility>
#include <vector>

namespace mediation {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  std::size_t handler_count() const { return handlers_.size(); }

  /// Runs every handler subscribed before the call; one that subscribes from inside runs next time.
  void raise(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace mediation
