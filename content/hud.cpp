// The heads-up bar, the score and the miss flash.
#include <cmath>
#include <vector>

#include "content/screens.h"
#include "content/ui_kit.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/behaviour.h"
#include "engine/scene/ref.h"

namespace content {

using namespace ui;

// One slim row along the top of the view, above the highest reach of any level: the back button and
// the level badge at the left edge, the score in the middle, the coins at the right edge. Its
// height is what the framing leaves above the play field (content/view.h).
constexpr float bar_y = bar_button_position.y;  // view pixels above the centre: 44 below the top edge
constexpr float pill_height = 44;
constexpr float label_size = 22;

void build_top_bar(GameObject& canvas, respawner& r, UI_manager& hub) {
  GameObject& bar = node(canvas, "TopBar", {0, bar_y});

  GameObject& level = node(bar, "LevelBadge", {-136, 0});
  rounded_rect(level, "Back", {}, {132, pill_height}, pill_height / 2, Color{0, 0, 0, 0.32f});
  hub.Level_text = &outlined(text(level, "Level_text", "Level 1", {0, -1}, label_size, white));

  GameObject& coins = node(bar, "CoinsObject", {196, 0});
  rounded_rect(coins, "Back", {}, {132, pill_height}, pill_height / 2, Color{0, 0, 0, 0.32f});
  coin_icon(coins, {-42, 0}, 30);
  engine::TextLabel& amount = outlined(text(coins, "Coins_text", "0", {-21, -1}, label_size, gold, false));
  amount.align = engine::TextAlign::left;
  hub.Coins_text = &amount;
  r.CoinsObject = coins;

  engine::Button& back = round_button(bar, "GPbackButton", {bar_button_position.x, 0}, bar_button_radius,
                                      card_rim, [] { respawner::with_i(&respawner::ShowQuitPannel); });
  back_arrow_icon(node(back.game_object(), "Icon"), bar_button_radius * 1.6f, white);
  back.game_object().set_active(false);
  r.GPbackButton = back.game_object();
}

namespace {

// Dims the button it sits on while a screen with a dimmed layer is shown, as if the layer lay over
// it too (the bar is drawn over the screens).
class DimUnderScreens : public engine::Behaviour {
 public:
  std::vector<engine::ObjectRef> screens;
  engine::Ref<engine::CircleRenderer> shade;

  void late_update() override {
    bool dimmed = false;
    for (const engine::ObjectRef& s : screens) dimmed = dimmed || (s && s->active_self());
    shade->set_enabled(dimmed);
  }
};

}  // namespace

void dim_bar_under_screens(respawner& r) {
  engine::GameObject& back = *r.GPbackButton;
  GameObject& g = node(back, "Shade", {0, -3.5f});
  auto& dim = g.add_component<DimUnderScreens>();
  dim.screens = {r.QuitPannel, r.GameOverPannel, r.LevelCompletePannel};
  dim.shade = &g.add_component<engine::CircleRenderer>(bar_button_radius + 3.5f, shade);
  dim.shade->set_enabled(false);
}

void build_score(GameObject& canvas, UI_manager& hub) {
  // In the bar's row, but on the screens' canvas: the start screen covers it, and it counts down
  // over the level-complete screen.
  hub.Score_text = &outlined(text(node(canvas, "Score", {0, bar_y}), "Score_text", "0", {0, 0}, 50, white));
}

void build_miss_flash(GameObject& canvas, respawner& r) {
  GameObject& flash = node(canvas, "missfon");
  // A red glow from each edge of the view, fading to nothing towards the clear middle, strongest
  // in the corners where two edges meet. Each glow is a run of thin strips, one beside the next, of
  // falling strength: upright and level rectangles, which the software renderer fills at the cost
  // of their area and without seams (rings of thin triangles cost it several times more, and their
  // long translucent edges show as dotted lines).
  constexpr int strips = 24;
  constexpr float side_depth = 144, end_depth = 192;  // px, into the view from the sides and the ends
  for (int k = 0; k < strips; ++k) {
    const float t = 1 - (static_cast<float>(k) + 0.5f) / strips;  // 1 at the edge
    const Color c{0.78f, 0.0f, 0.05f, 0.58f * std::pow(t, 1.6f)};
    const float w = side_depth / strips, h = end_depth / strips, at = static_cast<float>(k) + 0.5f;
    for (float side : {-1.0f, 1.0f}) {
      flash.add_component<engine::RectRenderer>(Vec2{w, 960}, c).center = {side * (270 - w * at), 0};
      flash.add_component<engine::RectRenderer>(Vec2{540, h}, c).center = {0, side * (480 - h * at)};
    }
  }
  flash.set_active(false);
  r.missfon = flash;
}

}  // namespace content
