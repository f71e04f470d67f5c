// The heads-up bar, the score and the miss flash.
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

  engine::Button& back = round_button(bar, "GPbackButton", {-220, 0}, 34, card_rim,
                                      [] { respawner::with_i(&respawner::ShowQuitPannel); });
  back_arrow_icon(node(back.game_object(), "Icon"), 52, white);
  back.game_object().set_active(false);
  r.GPbackButton = back.game_object();
}

void build_score(GameObject& canvas, UI_manager& hub) {
  hub.Score_text = &text(canvas, "Score_text", "0", {0, 330}, 84, white);
}

void build_miss_flash(GameObject& canvas, respawner& r) {
  GameObject& flash = node(canvas, "missfon");
  flash.add_component<engine::RectRenderer>(Vec2{540, 960}, Color{0.95f, 0.12f, 0.12f, 0.38f});
  // A darker rim, so that the flash reads as a hit on the screen's edge.
  for (float side : {-1.0f, 1.0f}) {
    flash.add_component<engine::RectRenderer>(Vec2{60, 960}, Color{0.7f, 0.0f, 0.0f, 0.35f}).center = {side * 240, 0};
    flash.add_component<engine::RectRenderer>(Vec2{420, 60}, Color{0.7f, 0.0f, 0.0f, 0.35f}).center = {0, side * 450};
  }
  flash.set_active(false);
  r.missfon = flash;
}

}  // namespace content
