#pragma once
// Handing a text to the system's share mechanism. On a desktop the text goes to the clipboard.

#include <string>

namespace engine {

class ShareService {
 public:
  virtual ~ShareService() = default;
  /// Offers `text` (plain text) under `subject`. Returns at once; nothing reports the outcome.
  virtual void share(const std::string& subject, const std::string& text) = 0;
  /// What the player may be told of the last share(), in a few words ("Link copied"); empty before
  /// the first share, and where the platform shows its own response or nothing could be shown.
  virtual std::string notice() const { return {}; }
};

}  // namespace engine
