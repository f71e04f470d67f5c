#pragma once
// The build configuration handed to the SDK before it is initialised. Each switch returns the
// configuration, so that they chain.

namespace mediation {

class BuildConfiguration {
 public:
  /// Banners take the height that suits the screen's width instead of the fixed standard height.
  BuildConfiguration& enable_adaptive_banner(bool on) {
    adaptive_banner_ = on;
    return *this;
  }
  /// The SDK asks the user's consent to personalised ads before its first request.
  BuildConfiguration& enable_user_privacy_dialog(bool on) {
    user_privacy_dialog_ = on;
    return *this;
  }

  bool adaptive_banner() const { return adaptive_banner_; }
  bool user_privacy_dialog() const { return user_privacy_dialog_; }

 private:
  bool adaptive_banner_ = false;
  bool user_privacy_dialog_ = false;
};

}  // namespace mediation
