// The three screens that end an attempt: level complete, game over and the quit screen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/notice.h"
#include "content/screens.h"
#include "content/ui_kit.h"
#include "core/GameData.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/behaviour.h"
#include "engine/scene/ref.h"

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

// The level-complete screen's reading of the moment: the points of the attempt counting down on the
// card as they turn into coins, the coins counting up beside them, and then only the coins the level
// added. The score of the bar counts down too, but the card tells it: the bar's score is not drawn
// over the card's dimmed layer.
class LevelCompleteTally : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> points, earned;
  engine::ObjectRef points_group, earned_group;

  void on_enable() override {
    UI_manager::with_i([this](UI_manager& ui) { score_ = ui.Score_text; });
    respawner::with_i([this](respawner& r) { total_ = r.Score; });
    late_update();
  }
  void late_update() override {
    if (score_) score_->set_enabled(false);
    std::int32_t left = total_;
    respawner::with_i([&left](respawner& r) { left = r.Score; });
    left = std::clamp(left, 0, std::max(total_, 0));
    points->text = std::to_string(left);
    earned->text = "+" + std::to_string(total_ - left);
    // Once every point is in the coins, the coins stand alone in the middle of the row.
    const bool counting = left > 0;
    points_group->set_active(counting);
    earned_group->transform().set_local_position({counting ? 78.0f : 0.0f, 0, 0});
  }
  void on_disable() override {
    if (score_) score_->set_enabled(true);
  }

 private:
  engine::Ref<engine::TextLabel> score_;
  std::int32_t total_ = 0;
};

// Where a button of the card will appear: its outline sunk into the card, so that the card's layout
// shows whole before its buttons do.
void button_well(GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& g = node(parent, "Well", pos);
  g.add_component<engine::CapsuleRenderer>(size, tint(card_face, 0.72f)).center = {0, -4};
  g.add_component<engine::CapsuleRenderer>(Vec2{size.x - 8, size.y - 8}, tint(card_face, 0.86f)).center = {
      0, -4};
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
  card(pannel, {0, -50}, {480, 620});
  text(pannel, "Title", "LEVEL COMPLETE!", {0, 200}, 34, gold);

  GameObject& target = node(pannel, "target", {0, 65});
  const float rings[] = {90, 72, 54, 36, 18};
  for (int i = 0; i < 5; ++i)
    target.add_component<engine::CircleRenderer>(rings[i], i % 2 == 0 ? red : white);
  target.add_component<engine::RingRenderer>(90, 5, tint(red, 0.6f));
  r.target = target;
  r.apple_half_1 = apple_half(pannel, "apple_half_1", {-150, 115}, 24);
  r.apple_half_2 = apple_half(pannel, "apple_half_2", {150, 100}, -28);
  r.apple_half_3 = apple_half(pannel, "apple_half_3", {140, -15}, -150);

  // The points of the attempt, counting down into the coins they add.
  GameObject& tally = node(pannel, "Tally", {0, -68});
  rounded_rect(tally, "Back", {}, {400, 70}, 35, Color{0, 0, 0, 0.28f});
  GameObject& points = node(tally, "Points", {-92, 0});
  engine::TextLabel& left = text(points, "Left", "0", {-18, 8}, 36, white);
  text(points, "Caption", "POINTS", {-18, -22}, 15, tint(white, 0.8f), false);
  GameObject& arrow = node(points, "Arrow", {66, 0});
  arrow.transform().set_local_rotation(180);
  back_arrow_icon(arrow, 34, gold);
  GameObject& coins = node(tally, "Earned", {78, 0});
  coin_icon(coins, {-52, 0}, 42);
  engine::TextLabel& amount = text(coins, "Amount", "+0", {16, -1}, 40, gold);
  LevelCompleteTally& t = pannel.add_component<LevelCompleteTally>();
  t.points = &left;
  t.earned = &amount;
  t.points_group = points;
  t.earned_group = coins;

  button_well(pannel, {0, -165}, {300, 88});
  button_well(pannel, {-110, -280}, {180, 76});
  button_well(pannel, {110, -280}, {180, 76});

  r.nextButton = pill_button(pannel, "nextButton", {0, -165}, {300, 88}, green, "NEXT", 40, [] {
                   respawner::with_i(&respawner::startLevels);
                 }).game_object();
  engine::Button& shop = pill_button(pannel, "weaponButtonLCP", {-110, -280}, {180, 76}, orange, "", 30,
                                     [] { respawner::with_i(&respawner::weaponsFromLCP); });
  blade_icon(node(shop.game_object(), "Icon", {-60, 0}), 46);
  text(shop.game_object(), "Label", "BLADES", {20, -2}, 26, white, false);
  r.weaponButtonLCP = shop.game_object();
  engine::Button& back = pill_button(pannel, "BackButtonOfLevelCompletePannel", {110, -280}, {180, 76}, blue,
                                     "MENU", 30, [] { respawner::with_i(&respawner::Back); });
  r.BackButtonOfLevelCompletePannel = back.game_object();
  r.LevelCompletePannel = pannel;
}

void build_game_over_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = screen(canvas, "GameOverPannel");
  card(pannel, {0, -40}, {440, 560});
  text(pannel, "Title", "GAME OVER", {0, 170}, 52, red);
  text(pannel, "Hint", "So close! Try again.", {0, 112}, 28, tint(white, 0.85f), false, false);

  r.GOPrestartButton = pill_button(pannel, "GOPrestartButton", {0, 10}, {300, 86}, green, "RESTART", 36, [] {
                         respawner::with_i(&respawner::Restart);
                       }).game_object();
  // A refused continue only sounds: say why, over the button.
  engine::Ref<Notice> notice(&build_notice(pannel));
  const auto press = [notice] {
    respawner::with_i([&notice](respawner& c) {
      const bool had_coins = GameData::Coins() >= 50;
      c.CoinsMinus();
      if (c.GameOverPannel->active_self()) {
        notice->show(had_coins ? "No fruit left: restart" : "Not enough coins", {0, -100});
      }
    });
  };
  engine::Button& cont =
      pill_button(pannel, "GOPcontinueButton", {0, -100}, {300, 86}, orange, "", 34, press);
  text(cont.game_object(), "Label", "CONTINUE", {-38, -2}, 28, white, false);
  coin_icon(cont.game_object(), {82, 0}, 32);
  text(cont.game_object(), "Price", "50", {118, -2}, 26, white, false);
  r.GOPcontinueButton = cont.game_object();
  r.GOPbackButton = pill_button(pannel, "GOPbackButton", {0, -210}, {300, 86}, blue, "MENU", 36, [] {
                      respawner::with_i(&respawner::Back);
                    }).game_object();
  r.GameOverPannel = pannel;
}

void build_quit_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = screen(canvas, "QuitPannel");
  card(pannel, {0, 0}, {440, 440});
  text(pannel, "Title", "QUIT LEVEL?", {0, 140}, 46, white);
  text(pannel, "Hint", "This try's points will be lost", {0, 82}, 25, tint(white, 0.85f), false, false);
  button_well(pannel, {0, -20}, {300, 86});
  button_well(pannel, {0, -130}, {300, 86});
  r.QP_ResumeButton = pill_button(pannel, "QP_ResumeButton", {0, -20}, {300, 86}, green, "RESUME", 36, [] {
                        respawner::with_i(&respawner::Resume);
                      }).game_object();
  r.QP_QuitButton = pill_button(pannel, "QP_QuitButton", {0, -130}, {300, 86}, red, "QUIT", 36, [] {
                      respawner::with_i(&respawner::Back);
                    }).game_object();
  r.QuitPannel = pannel;
}

}  // namespace content
