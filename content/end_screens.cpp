// The three screens that end an attempt: level complete, game over and the quit screen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/game_over_cause.h"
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
  // Both outlines take 21 points from angle 0 to pi, from right to left over the top. They close
  // along y = 0, the cut, which passes through the object's origin; the skin shows as a band 7
  // wide around the flesh.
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

// The pictures of the game-over card's two causes, about `s` pixels across: a bomb going off (the
// bomb of the play field before a yellow burst), and a fruit with the path of a blade that passed it by.
void bomb_going_off(GameObject& at, float s) {
  at.add_component<engine::PolygonRenderer>(star_points(s * 0.5f, s * 0.3f, 11), orange);
  at.add_component<engine::PolygonRenderer>(star_points(s * 0.38f, s * 0.24f, 11), gold);
  GameObject& b = node(at, "Bomb", {-s * 0.03f, -s * 0.04f});
  const float r = s * 0.25f;
  b.add_component<engine::CircleRenderer>(r + 2.5f, tint(gold, 1.6f));  // a light rim on the glow
  b.add_component<engine::CircleRenderer>(r, Color{0.13f, 0.13f, 0.16f, 1});
  b.add_component<engine::CircleRenderer>(r * 0.22f, Color{0.5f, 0.5f, 0.55f, 1}).center = {-r * 0.35f,
                                                                                            r * 0.35f};
  b.add_component<engine::RectRenderer>(Vec2{r * 0.5f, r * 0.3f}, Color{0.35f, 0.35f, 0.38f, 1}).center = {
      0, r * 1.05f};
  stroke(b, {0, r * 1.15f}, {r * 0.3f, r * 1.5f}, r * 0.12f, Color{0.75f, 0.6f, 0.4f, 1});
  GameObject& spark = node(b, "Spark", {r * 0.32f, r * 1.55f});
  spark.add_component<engine::PolygonRenderer>(star_points(r * 0.42f, r * 0.16f, 6), white);
}

void fruit_passed_by(GameObject& at, float s) {
  const float r = s * 0.3f;
  GameObject& fruit = node(at, "Fruit", {-s * 0.1f, -s * 0.04f});
  fruit.add_component<engine::CircleRenderer>(r, Color{0.98f, 0.5f, 0.05f, 1});
  fruit.add_component<engine::CircleRenderer>(r * 0.23f, Color{1, 0.85f, 0.55f, 0.9f}).center = {-r * 0.33f,
                                                                                                 r * 0.33f};
  fruit.add_component<engine::PolygonRenderer>(
      std::vector<Vec2>{{0, r * 0.9f}, {r * 0.73f, r * 1.23f}, {r * 0.13f, r * 1.47f}}, green);
  // The blade's path: a streak rising past the fruit's right side, clear of it.
  for (int k = 0; k < 4; ++k) {
    const float y0 = -s * 0.44f + static_cast<float>(k) * s * 0.24f;
    stroke(at, {s * 0.33f, y0}, {s * 0.33f, y0 + s * 0.14f}, s * 0.07f, tint(white, 0.9f));
  }
  at.add_component<engine::PolygonRenderer>(
      std::vector<Vec2>{{s * 0.33f, s * 0.5f}, {s * 0.24f, s * 0.36f}, {s * 0.42f, s * 0.36f}},
      tint(white, 0.9f));
}

// One face of the game-over card: a badge on the card's top edge with the cause's picture, the
// title and a line that says what ends a try.
GameObject& cause_face(GameObject& pannel, const std::string& name, void (*picture)(GameObject&, float),
                       const std::string& title, Color title_color, const std::string& line) {
  GameObject& face = node(pannel, name);
  GameObject& badge = node(face, "Badge", {0, 238});
  badge.add_component<engine::CircleRenderer>(58, Color{0, 0, 0, 0.35f}).center = {0, -8};
  badge.add_component<engine::CircleRenderer>(58, card_rim);
  badge.add_component<engine::CircleRenderer>(52, tint(card_face, 1.25f));
  picture(node(badge, "Picture"), 90);
  text(face, "Title", title, {0, 142}, 54, title_color);
  text(face, "Hint", line, {0, 90}, 25, tint(white, 0.85f), false, false);
  return face;
}

// Where a button of the card will appear: its outline sunk into the card, so that the card's layout
// shows whole before its buttons do.
void button_well(GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& g = node(parent, "Well", pos);
  g.add_component<engine::CapsuleRenderer>(size, tint(card_face, 0.72f)).center = {0, -4};
  g.add_component<engine::CapsuleRenderer>(Vec2{size.x - 8, size.y - 8}, tint(card_face, 0.86f)).center = {
      0, -4};
}

// The shade goes in first, behind whatever the caller adds. The panel is already inactive when it
// is returned, so callers fill it while hidden and behaviours added to it are not enabled half set
// up.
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
  GameOverCause& cause = pannel.add_component<GameOverCause>();
  cause.bomb_face = cause_face(pannel, "BombCause", bomb_going_off, "BOOM!", orange, "A bomb ends the try");
  cause.miss_face =
      cause_face(pannel, "MissCause", fruit_passed_by, "MISSED!", red, "Every shot must slice a fruit");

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
