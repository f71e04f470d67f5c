/*
 * Builds a full-screen ad card and a banner strip, both hidden, and gives the SDK a presenter that
 * shows and hides them. The SDK's calls switch the objects on and off, while a press on the close
 * button travels the other way, through the presenter's close() to player_closed(). The stored
 * format doubles as the sign that a card is up. The objects are held by reference and looked up at
 * each use, so a missing one is skipped.
 */
#include "content/ad_screen.h"

#include <memory>
#include <string>

#include "ads/sdk/sdk.h"
#include "content/ui_kit.h"
#include "engine/scene/world.h"

namespace content {

using namespace ui;

namespace {

// Tests one bit, so a single position can answer yes to both a vertical and a horizontal flag.
bool has(mediation::BannerPosition p, mediation::BannerPosition flag) {
  return (static_cast<unsigned>(p) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace

void ScreenAdPresenter::show_card(mediation::AdFormat format) {
  // Set before the object is looked up, so close() reports a card as up even if its object is
  // gone.
  format_ = format;
  if (GameObject* c = card_.get()) {
    if (GameObject* hint = c->find_in_subtree("Hint")) {
      hint->get_component<engine::TextLabel>()->text = format == mediation::AdFormat::rewarded
                                                           ? "Watch to the end to earn your reward"
                                                           : "Thanks for playing Zandoro";
    }
    c->set_active(true);
  }
}

void ScreenAdPresenter::close_card() {
  format_.reset();
  if (GameObject* c = card_.get()) c->set_active(false);
}

void ScreenAdPresenter::show_banner(mediation::BannerSize, mediation::BannerPosition position) {
  GameObject* b = banner_.get();
  if (!b) return;
  using P = mediation::BannerPosition;
  // Left wins over right, and neither means centred. The strip is 320 wide, so an offset of 110
  // puts its outer edge at 110 + 160 = 270, half of the 540-wide cover.
  const float x = has(position, P::left) ? -110 : has(position, P::right) ? 110 : 0;
  const float y = has(position, P::top) ? 455 : -455;
  b->transform().set_local_position({x, y, 0});
  b->set_active(true);
}

void ScreenAdPresenter::hide_banner() {
  if (GameObject* b = banner_.get()) b->set_active(false);
}

bool ScreenAdPresenter::close() {
  // The format is cleared in close_card(), not here.
  if (!format_) return false;
  player_closed();
  return true;
}

void add_ad_screen(engine::World& world, GameObject& canvas) {
  GameObject& card = node(canvas, "AdCard");
  // The card covers the game and takes every press that misses its close button.
  tap_area(card, "Cover", {}, {540, 960}, {}).interactable = false;
  gradient(card, "Backdrop", {0.96f, 0.97f, 1.0f, 1}, {0.80f, 0.85f, 0.95f, 1});
  text(card, "Label", std::string(mediation::card_label), {0, 120}, 56, ink, false);
  text(card, "Hint", "", {0, 50}, 26, tint(ink, 1.4f), false, false);
  rounded_rect(card, "Picture", {0, -150}, {360, 220}, 24, Color{0.75f, 0.80f, 0.92f, 1});
  text(card, "PictureText", "Your ad here", {0, -150}, 30, Color{0.45f, 0.50f, 0.65f, 1}, false);
  // Captures nothing: the presenter is looked up at the press, and the cast gives null if another
  // kind is installed by then.
  auto close_pressed = [] {
    if (auto* p = dynamic_cast<ScreenAdPresenter*>(&mediation::Sdk::get().presenter())) p->close();
  };
  engine::Button& close = round_button(card, "AdClose", {215, 420}, 30, grey, close_pressed);
  GameObject& x = node(close.game_object(), "Icon");
  stroke(x, {-12, -12}, {12, 12}, 7, white);
  stroke(x, {-12, 12}, {12, -12}, 7, white);
  card.set_active(false);

  GameObject& banner = node(canvas, "AdBanner", {0, -455});
  banner.add_component<engine::RectRenderer>(engine::Vec2{320, 50}, Color{0.96f, 0.97f, 1.0f, 1});
  banner.add_component<engine::RectRenderer>(engine::Vec2{320, 3}, grey).center = {0, 23.5f};
  text(banner, "Label", std::string(mediation::card_label), {0, 0}, 22, ink, false, false);
  banner.set_active(false);

  world.system<mediation::Sdk>().set_presenter(std::make_unique<ScreenAdPresenter>(card, banner));
}

}  // namespace content
