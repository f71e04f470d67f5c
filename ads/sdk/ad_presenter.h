#pragma once
// What the player sees of the ads: a full-screen card for an interstitial or rewarded ad, which
// the player closes, and a banner strip. The SDK drives a presenter; a presenter reports the
// player's close back through the handler the SDK gives it.
//
// HeadlessPresenter keeps the state for tests and headless runs; a window draws the same state.

#include <functional>
#include <optional>
#include <string_view>

namespace mediation {

/// The text on every full-screen card.
inline constexpr std::string_view card_label = "Advertisement";

enum class AdFormat { interstitial, rewarded };

/// Banner sizes; the standard one is 320 x 50 (adaptive banners take the screen's width).
enum class BannerSize { standard };

/// Where a banner sits: one vertical edge flag and one horizontal flag, combined with |.
enum class BannerPosition : unsigned {
  top = 1u << 0,
  bottom = 1u << 1,
  left = 1u << 2,
  right = 1u << 3,
  horizontal_center = 1u << 4,
};
constexpr BannerPosition operator|(BannerPosition a, BannerPosition b) {
  return static_cast<BannerPosition>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class AdPresenter {
 public:
  using CloseHandler = std::function<void()>;
  virtual ~AdPresenter() = default;

  /// Puts a full-screen card labelled `card_label` over the game until close_card.
  virtual void show_card(AdFormat format) = 0;
  virtual void close_card() = 0;
  /// Shows the banner strip (one at most), or hides it.
  virtual void show_banner(BannerSize size, BannerPosition position) = 0;
  virtual void hide_banner() = 0;

  /// The SDK's handler for "the player closed the card".
  void set_close_handler(CloseHandler handler) { on_close_ = std::move(handler); }

 protected:
  /// Called by an implementation when the player closes the card.
  void player_closed() {
    if (on_close_) on_close_();
  }

 private:
  CloseHandler on_close_;
};

class HeadlessPresenter : public AdPresenter {
 public:
  struct Banner {
    BannerSize size;
    BannerPosition position;
  };

  void show_card(AdFormat format) override { card_ = format; }
  void close_card() override { card_.reset(); }
  void show_banner(BannerSize size, BannerPosition position) override { banner_ = Banner{size, position}; }
  void hide_banner() override { banner_.reset(); }

  /// The card on screen, if any.
  std::optional<AdFormat> card() const { return card_; }
  std::optional<Banner> banner() const { return banner_; }

  /// The player presses the card's close button. False when no card is shown.
  bool close() {
    if (!card_) return false;
    player_closed();
    return true;
  }

 private:
  std::optional<AdFormat> card_;
  std::optional<Banner> banner_;
};

}  // namespace mediation
