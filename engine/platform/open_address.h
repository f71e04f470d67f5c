#pragma once
// Opening a web or store address with the system's own handler (never through a shell).

#include <string>

namespace engine {

class AddressService {
 public:
  virtual ~AddressService() = default;
  /// Asks the system to open `address`. Returns at once; a failure is logged, not reported.
  virtual void open(const std::string& address) = 0;
};

}  // namespace engine
