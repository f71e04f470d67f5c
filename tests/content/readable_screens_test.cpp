// What a player must be able to read: floating texts over fruit on the darkest and the lightest
// background, a shot's trail as one line, skies without bands, buttons clear of the view's bottom
// edge, the level-complete card telling its own count-down, and the back button dimmed with the
// level under the quit card. Pictures go to the build's screenshots/ directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/backgrounds.h"
#include "content/levels/parts.h"
#include "core/flyingCombo.h"
#include "core/flyingScore.h"
#include "engine/render/button.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "support/drawn_extent.h"
#include "support/game_scene.h"
#include "support/screenshot.h"
#include "support/shot_scene.h"

namespace {

int luma(engine::Rgba p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// The backgrounds of the game, built into a shot scene with only `shown` shown.
void show_background(engine::World& world, int shown) {
  std::vector<engine::ObjectRef> grounds = content::build_backgrounds(world.create_object("BackGrounds"));
  grounds[static_cast<std::size_t>(shown)]->set_active(true);
}

// A column of four fruits straight above the rest point, close enough that two can burst in one
// physics step, and fruits beside it and under the combo text.
void column_and_neighbours(engine::GameObject& root) {
  for (float y : {-0.9f, -0.3f, 0.3f, 0.9f}) make_fruit(root, {0, y});
  for (engine::Vec2 p : {engine::Vec2{0.75f, -1.3f}, {-0.75f, -1.4f}, {0.75f, 0.0f}, {-0.75f, 0.5f}})
    make_fruit(root, p);
}

TEST(ReadableScreens, ScoreAndComboTextsReadOverFruitOnTheDarkestAndLightestGround) {
  struct Ground {
    int index;
    const char* name;
  } grounds[] = {{4, "texts_over_fruit_night"}, {0, "texts_over_fruit_morning"}};
  for (const Ground& g : grounds) {
    SCOPED_TRACE(g.name);
    test::ShotScene s(column_and_neighbours);
    show_background(s.world, g.index);
    s.play();
    s.shoot_from({0, -4.8f});
    s.world.run_for(0.4);
    const engine::Image img = test::picture(s.world, g.name);
    const engine::Camera& cam = *s.cam;

    // The four texts of the shot each stand clear of the others.
    std::vector<test::PixelRect> scores;
    for (flyingScore* t : s.world.find_all_of_type<flyingScore>())
      scores.push_back(test::drawn_rect(t->game_object(), cam));
    ASSERT_EQ(scores.size(), 4u);
    for (std::size_t a = 0; a < scores.size(); ++a) {
      for (std::size_t b = a + 1; b < scores.size(); ++b)
        EXPECT_FALSE(scores[a].overlaps(scores[b])) << scores[a].str() << " and " << scores[b].str();
    }

    // Each text shows a light face inside a dark rim, whatever lies under it.
    std::vector<test::PixelRect> texts = scores;
    for (flyingCombo* c : s.world.find_all_of_type<flyingCombo>())
      texts.push_back(test::drawn_rect(c->game_object(), cam));
    ASSERT_EQ(texts.size(), 5u) << "a combo text";
    for (const test::PixelRect& r : texts) {
      int dark = 0, light = 0;
      for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
        for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
          if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
          const int l = luma(img.at(x, y));
          dark += l < 60;
          light += l > 190;
        }
      }
      EXPECT_GT(dark, 40) << r.str();
      EXPECT_GT(light, 40) << r.str();
    }
  }
}

TEST(ReadableScreens, AShotsTrailReadsAsOneLine) {
  test::ShotScene s([](engine::GameObject& root) { make_fruit(root, {2.5f, 4.0f}); });
  s.cam->background = {0.09f, 0.16f, 0.2f, 1};
  s.play();
  s.shoot_from({0, -4.8f});
  s.world.run_for(0.08);
  ASSERT_NE(s.blade(), nullptr);
  const engine::Image img = test::picture(s.world, "shot_trail");
  // Behind the blade, down to where it was let go, the trail has no gap.
  const float tip = s.blade()->transform().position().y - 1.0f;  // below the hilt
  int samples = 0, lit = 0;
  for (float y = -2.0f; y < tip; y += 0.04f, ++samples) {
    const engine::Vec2 p = s.screen({0, y});
    lit += luma(img.at(static_cast<int>(p.x), static_cast<int>(p.y))) > 70;
  }
  ASSERT_GT(samples, 40);
  EXPECT_GE(lit, samples * 95 / 100) << lit << " of " << samples;
}

TEST(ReadableScreens, SkiesShowNoBands) {
  for (int ground = 0; ground < 7; ++ground) {
    SCOPED_TRACE("background " + std::to_string(ground + 1));
    test::ShotScene s([](engine::GameObject&) {});
    show_background(s.world, ground);
    const engine::Image img = test::picture(s.world, ground == 3 ? "background_gradient" : "");
    // Down the left edge of the sky, where nothing is painted over it, no row steps more than one
    // level of 8 bits from the row above it.
    int worst = 0;
    for (int y = 1; y < 480; ++y) {
      const engine::Rgba a = img.at(6, y - 1), b = img.at(6, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 1);
  }
}

// Every button under `screen` that is shown now, with its drawn box.
void expect_clear_of_the_bottom(test::GameScene& s, const char* screen) {
  SCOPED_TRACE(screen);
  const engine::Camera& cam = *engine::Camera::main();
  int buttons = 0;
  for (engine::GameObject* g : s.world.objects()) {
    if (!g->active_in_hierarchy() || !g->get_component<engine::Button>()) continue;
    bool under = false;
    for (const engine::GameObject* p = g; p && !under; p = p->parent()) under = p->name() == screen;
    if (!under) continue;
    ++buttons;
    const test::PixelRect r = test::drawn_rect(*g, cam);
    // startFirstLevel is the tap area of the whole start screen, not a button one aims at.
    if (g->name() == "startFirstLevel") continue;
    EXPECT_LE(r.bottom, 960 - 24) << g->name() << " " << r.str();
  }
  EXPECT_GT(buttons, 0);
}

TEST(ReadableScreens, EveryButtonKeepsAMarginAboveTheBottomEdge) {
  test::GameScene s({{"Coins", 120}, {"Level", 3}});
  s.world.run_for(1);
  expect_clear_of_the_bottom(s, "MainPannel");
  s.tap("From_StartPannel_to_SettingsPannel");
  expect_clear_of_the_bottom(s, "SettingsPannel");
  s.tap("From_SettingsPannel_to_StartPannel");
  s.world.run_for(0.6);
  s.tap("knifeButton");
  expect_clear_of_the_bottom(s, "KnifesPannel");
  s.tap("From_KnifesPannel_to_StartPannel");

  s.tap("startFirstLevel");
  s.shot(2);
  s.tap("GPbackButton");
  s.world.run_for(0.6);
  expect_clear_of_the_bottom(s, "QuitPannel");
  s.tap("QP_ResumeButton");
  s.in_frame([&] { s.decide(0); });
  s.world.run_for(1.0);
  expect_clear_of_the_bottom(s, "GameOverPannel");
  s.tap("GOPcontinueButton");
  s.world.run_for(0.1);
  s.shot(s.count("fruit"));
  s.frames_until([&] { return s.shown("nextButton"); });
  expect_clear_of_the_bottom(s, "LevelCompletePannel");
}

// The texts drawn over the level-complete screen's dimmed layer, by name: only its own and the bar's.
std::vector<std::string> texts_over_the_shade(test::GameScene& s) {
  const std::vector<engine::Graphic*> order = engine::graphics_in_draw_order(s.world);
  engine::GameObject* shade = s.object("LevelCompletePannel").find_in_subtree("Shade");
  std::vector<std::string> out;
  bool over = false;
  for (engine::Graphic* g : order) {
    if (&g->game_object() == shade) over = true;
    if (!over || !dynamic_cast<engine::TextLabel*>(g)) continue;
    bool own = false;
    for (const engine::GameObject* p = &g->game_object(); p && !own; p = p->parent())
      own = p->name() == "LevelCompletePannel" || p->name() == "TopBarCanvas";
    if (!own) out.push_back(g->game_object().name());
  }
  return out;
}

// What the card says while it counts is checked with the texts of the bar (hud_text_test.cpp); here,
// that nothing else is drawn over its dimmed layer, and that its coins stand alone once counted.
TEST(ReadableScreens, NoTextButTheCardsOwnIsDrawnOverTheLevelCompleteShade) {
  test::GameScene s({{"Level", 3}});
  s.world.run_for(0.5);
  s.tap("startFirstLevel");
  s.shot(s.count("fruit"));  // the last shot's texts are still rising when the card shows
  s.frames_until([&] { return s.shown("LevelCompletePannel"); });
  s.world.step_frames(2);
  ASSERT_NE(s.text("Score_text"), "0") << "counting down";
  EXPECT_TRUE(texts_over_the_shade(s).empty()) << texts_over_the_shade(s).front();
  EXPECT_TRUE(s.shown("Points"));

  s.frames_until([&] { return s.shown("nextButton"); });
  EXPECT_TRUE(texts_over_the_shade(s).empty());
  EXPECT_FALSE(s.shown("Points")) << "the coins stand alone once the count is over";
}

TEST(ReadableScreens, TheQuitCardIsLaidOutAtOnceAndDimsTheBackButton) {
  test::GameScene s({{"Level", 3}});
  s.world.run_for(0.5);
  s.tap("startFirstLevel");
  s.world.run_for(0.3);
  const engine::Camera& cam = *engine::Camera::main();
  const test::PixelRect back = test::drawn_rect(s.object("GPbackButton"), cam);
  const int cx = static_cast<int>((back.left + back.right) / 2),
            cy = static_cast<int>((back.top + back.bottom) / 2);
  const int bright = luma(test::picture(s.world).at(cx, cy));
  s.tap("GPbackButton");
  ASSERT_FALSE(s.shown("QP_ResumeButton")) << "the buttons come 0.35 s after the card";
  const engine::Image opening = test::picture(s.world, "quit_opening");
  EXPECT_LT(luma(opening.at(cx, cy)), bright / 2) << "the back button lies under the dimmed layer";
  // Where the buttons will be, the card already shows their places, not its bare face: inside the
  // places (view pixels) against the face beside them.
  const int face = luma(opening.at(100, 440));
  for (int y : {500, 610}) EXPECT_GT(std::abs(luma(opening.at(150, y)) - face), 6) << y;
  s.world.run_for(0.4);
  EXPECT_TRUE(s.shown("QP_ResumeButton"));
}

}  // namespace
