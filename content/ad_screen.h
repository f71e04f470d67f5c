#pragma once
// What the player sees of the ads in the game: a full-screen card labelled "Advertisement" with a
// close button, over everything and taking every press while it is up, and a banner strip. The
// stand-in SDK drives it as its presenter.

#include <optional>

#include "ads/sdk/ad_presenter.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

class ScreenAdPresenter : public mediation::AdPresenter {
 public:
  /// `card` and `banner` are hidden objects of the scene (see add_ad_screen).
  ScreenAdPresenter(engine::ObjectRef card, engine::ObjectRef banner) : card_(card), banner_(banner) {}

  void show_card(mediation::AdFormat format) override;
  void close_card() override;
  void show_banner(mediation::BannerSize size, mediation::BannerPosition position) override;
  void hide_banner() override;

  /// The player's press on the card's close button. False when no card is up.
  bool close();
  std::optional<mediation::AdFormat> card() const { return format_; }

 private:
  engine::ObjectRef card_, banner_;
  std::optional<mediation::AdFormat> format_;
};

/// Builds the card ("AdCard", with its close button "AdClose") and the banner ("AdBanner") under
/// `canvas`, hidden, and hands the SDK of `world` a presenter that shows them.
void add_ad_screen(engine::World& world, engine::GameObject& canvas);

}  // namespace content
