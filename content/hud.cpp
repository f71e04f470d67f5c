// The heads-up bar, the score and the miss flash.
#include <cmath>
#include <numbers>
#include <vector>

#include "content/screens.h"
#include "content/ui_kit.h"
#include "core/UI_manager.h"
#include "core/respawner.h"

namespace content {

using namespace ui;

void build_top_bar(GameObject& canvas, respawner& r, UI_manager& hub) {
  GameObject& bar = node(canvas, "TopBar", {0, 428});

  GameObject& level = node(bar, "LevelBadge", {-30, 0});
  rounded_rect(level, "Back", {}, {200, 60}, 30, Color{0, 0, 0, 0.32f});
  hub.Level_text = &text(level, "Level_text", "Level 1", {0, -1}, 32, white);

  GameObject& coins = node(bar, "CoinsObject", {182, 0});
  rounded_rect(coins, "Back", {}, {150, 60}, 30, Color{0, 0, 0, 0.32f});
  coin_icon(coins, {-46, 0}, 40);
  engine::TextLabel& amount = text(coins, "Coins_text", "0", {-18, -1}, 32, gold, false);
  amount.align = engine::TextAlign::left;
  hub.Coins_text = &amount;
  r.CoinsObject = coins;

  engine::Button& back = round_button(bar, "GPbackButton", {-220, 0}, 34, card_rim, [] { respawner::i()->ShowQuitPannel(); });
  back_arrow_icon(node(back.game_object(), "Icon"), 52, white);
  back.game_object().set_active(false);
  r.GPbackButton = back.game_object();
}

void build_score(GameObject& canvas, UI_manager& hub) {
  hub.Score_text = &text(canvas, "Score_text", "0", {0, 330}, 84, white);
}

namespace {

// A ring from radius r0 to r1 in quads at fixed angle steps: rings of one centre share the corners
// of their common edge exactly. (Triangulated as a polygon, its long inner diagonals would show on
// the software renderer as dotted lines wherever the ring is translucent.)
class Band : public engine::ShapeRenderer {
 public:
  Band(float r0, float r1, Color c) : ShapeRenderer(c), r0_(r0), r1_(r1) {}
  void tessellate(std::vector<Vec2>& out, float) const override {
    constexpr int steps = 48;
    const auto at = [](float r, int i) {
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / steps;
      return Vec2{r * std::cos(a), r * std::sin(a)};
    };
    for (int i = 0; i < steps; ++i) {
      const Vec2 i0 = at(r0_, i), o0 = at(r1_, i), i1 = at(r0_, i + 1), o1 = at(r1_, i + 1);
      out.insert(out.end(), {i0, o0, o1, i0, o1, i1});
    }
  }

 private:
  float r0_, r1_;
};

}  // namespace

void build_miss_flash(GameObject& canvas, respawner& r) {
  GameObject& flash = node(canvas, "missfon");
  // A faint red over everything, and a red glow from the edges, clear in the middle: rings of rising
  // strength, each ending where the next begins, so that they neither overlap nor leave a seam.
  // They are ellipses of the view's proportions (circles stretched along y), the last one beyond
  // its corners.
  flash.add_component<engine::RectRenderer>(Vec2{540, 960}, Color{0.85f, 0.05f, 0.05f, 0.10f});
  GameObject& glow = node(flash, "Glow");
  glow.transform().set_local_scale({1, 960.0f / 540.0f, 1});
  constexpr int rings = 18;
  constexpr float inner = 138, outer = 390;  // x radii; the corners lie at 382
  for (int k = 0; k < rings; ++k) {
    // Whole-pixel radii, so that a ring's inner edge is exactly the one before's outer edge.
    const float r0 = inner + (outer - inner) * static_cast<float>(k) / rings;
    const float r1 = inner + (outer - inner) * static_cast<float>(k + 1) / rings;
    const float t = (static_cast<float>(k) + 0.5f) / rings;
    const Color c{0.78f, 0.0f, 0.05f, 0.78f * std::pow(t, 1.7f)};
    glow.add_component<Band>(r0, r1, c);
  }
  flash.set_active(false);
  r.missfon = flash;
}

}  // namespace content
