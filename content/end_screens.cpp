// The three screens that end an attempt: level complete, game over and the quit screen.
#include <cmath>
#include <numbers>

#include "content/screens.h"
#include "content/ui_kit.h"
#include "core/respawner.h"

namespace content {

using namespace ui;

namespace {

// Half an apple, cut side down, pivoting on the middle of its cut.
GameObject& apple_half(GameObject& parent, const std::string& name, Vec2 pos, double rot) {
  GameObject& g = node(parent, name, pos);
  g.transform().set_local_rotation(rot);
  std::vector<Vec2> skin, flesh;
  constexpr float pi = std::numbers::pi_v<float>;
  for (int i = 0; i <= 20; ++i) {
    const float a = pi * static_cast<float>(i) / 20;
    skin.push_back({38 * std::cos(a), 34 * std::sin(a)});
    flesh.push_back({31 * std::cos(a), 27 * std::sin(a)});
  }
  g.add_component<engine::PolygonRenderer>(std::move(skin), apple_red);
  g.add_component<engine::PolygonRenderer>(std::move(flesh), apple_flesh);
  for (float x : {-9.0f, 9.0f}) {
    g.add_component<engine::CapsuleRenderer>(Vec2{7, 12}, Color{0.35f, 0.2f, 0.1f, 1}).center = {x, 10};
  }
  g.add_component<engine::RectRenderer>(Vec2{5, 16}, Color{0.4f, 0.25f, 0.12f, 1}).center = {0, 40};
  return g;
}

GameObject& screen(GameObject& canvas, const std::string& name) {
  GameObject& g = node(canvas, name);
  full_view(g, "Shade", shade);
  g.set_active(false);
  return g;
}

}  // namespace

void build_level_complete_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = screen(canvas, "LevelCompletePannel");
  card(pannel, {0, -50}, {460, 600});
  text(pannel, "Title", "LEVEL COMPLETE!", {0, 195}, 42, gold);

  GameObject& target = node(pannel, "target", {0, 45});
  const float rings[] = {100, 80, 60, 40, 20};
  for (int i = 0; i < 5; ++i) target.add_component<engine::CircleRenderer>(rings[i], i % 2 == 0 ? red : white);
  target.add_component<engine::RingRenderer>(100, 5, tint(red, 0.6f));
  r.target = target;
  r.apple_half_1 = apple_half(pannel, "apple_half_1", {-150, 110}, 24);
  r.apple_half_2 = apple_half(pannel, "apple_half_2", {150, 95}, -28);
  r.apple_half_3 = apple_half(pannel, "apple_half_3", {135, -35}, -150);

  r.nextButton = pill_button(pannel, "nextButton", {0, -135}, {300, 88}, green, "NEXT", 40,
                             [] { respawner::with_i(&respawner::startLevels); })
                     .game_object();
  engine::Button& shop = pill_button(pannel, "weaponButtonLCP", {-100, -250}, {190, 76}, orange, "", 30,
                                     [] { respawner::with_i(&respawner::weaponsFromLCP); });
  blade_icon(node(shop.game_object(), "Icon", {-64, 0}), 50);
  text(shop.game_object(), "Label", "BLADES", {20, -2}, 26, white, false);
  r.weaponButtonLCP = shop.game_object();
  engine::Button& back = pill_button(pannel, "BackButtonOfLevelCompletePannel", {100, -250}, {190, 76}, blue, "MENU", 30,
                                     [] { respawner::with_i(&respawner::Back); });
  r.BackButtonOfLevelCompletePannel = back.game_object();
  r.LevelCompletePannel = pannel;
}

void build_game_over_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = screen(canvas, "GameOverPannel");
  card(pannel, {0, -40}, {440, 560});
  text(pannel, "Title", "GAME OVER", {0, 170}, 52, red);
  text(pannel, "Hint", "So close! Try again.", {0, 112}, 28, tint(white, 0.85f), false, false);

  r.GOPrestartButton = pill_button(pannel, "GOPrestartButton", {0, 10}, {300, 86}, green, "RESTART", 36,
                                   [] { respawner::with_i(&respawner::Restart); })
                           .game_object();
  engine::Button& cont = pill_button(pannel, "GOPcontinueButton", {0, -100}, {300, 86}, orange, "", 34,
                                     [] { respawner::with_i(&respawner::CoinsMinus); });
  text(cont.game_object(), "Label", "CONTINUE", {-38, -2}, 28, white, false);
  coin_icon(cont.game_object(), {82, 0}, 32);
  text(cont.game_object(), "Price", "50", {118, -2}, 26, white, false);
  r.GOPcontinueButton = cont.game_object();
  r.GOPbackButton = pill_button(pannel, "GOPbackButton", {0, -210}, {300, 86}, blue, "MENU", 36,
                                [] { respawner::with_i(&respawner::Back); })
                        .game_object();
  r.GameOverPannel = pannel;
}

void build_quit_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = screen(canvas, "QuitPannel");
  card(pannel, {0, 0}, {420, 440});
  text(pannel, "Title", "PAUSED", {0, 140}, 52, white);
  text(pannel, "Hint", "Leave this level?", {0, 80}, 28, tint(white, 0.85f), false, false);
  r.QP_ResumeButton = pill_button(pannel, "QP_ResumeButton", {0, -20}, {300, 86}, green, "RESUME", 36,
                                  [] { respawner::with_i(&respawner::Resume); })
                          .game_object();
  r.QP_QuitButton = pill_button(pannel, "QP_QuitButton", {0, -130}, {300, 86}, red, "QUIT", 36,
                                [] { respawner::with_i(&respawner::Back); })
                        .game_object();
  r.QuitPannel = pannel;
}

}  // namespace content
