// The notices that answer a press which would otherwise seem to do nothing: a refused continue, a
// locked blade the coins cannot buy, a share. Each shows where the player looks, fades by itself, takes no
// press, and leaves the handlers' sounds and effects as they were.
#include <gtest/gtest.h>

#include "content/notice.h"
#include "core/GameData.h"
#include "engine/render/camera.h"
#include "support/drawn_extent.h"
#include "support/game_scene.h"
#include "support/screenshot.h"

namespace {

using test::GameScene;

content::Notice& notice_of(GameScene& s, const std::string& screen) {
  engine::GameObject* g = s.object(screen).find_in_subtree("Notice");
  EXPECT_NE(g, nullptr) << screen;
  return *g->get_component<content::Notice>();
}

bool showing(content::Notice& n) { return n.game_object().active_in_hierarchy() && n.label->color().a > 0; }

TEST(Notices, ARefusedContinueSaysWhyOverItsButton) {
  struct Case {
    int coins;
    bool fruit_left;
    const char* notice;  // none when the continue is accepted
  } cases[] = {{49, true, "Not enough coins"}, {50, false, "No fruit left: restart"}, {50, true, nullptr}};
  for (const Case& c : cases) {
    GameScene s({{"Coins", c.coins}});
    s.world.step_frame();
    s.tap("startFirstLevel");
    s.shot(c.fruit_left ? 2 : s.count("fruit"));
    if (!c.fruit_left) s.r().isBomb = true;  // the shot that cleared the level touched a bomb
    s.in_frame([&] { s.decide(c.fruit_left ? 0 : 1); });
    s.frames_until([&] { return s.shown("GameOverPannel"); });
    content::Notice& notice = notice_of(s, "GameOverPannel");
    s.tap("GOPcontinueButton");
    if (!c.notice) {
      EXPECT_FALSE(showing(notice)) << c.coins;
      continue;
    }
    EXPECT_EQ(s.last_sound(), "negativButtonClick") << "the refusal still sounds";
    s.world.run_for(0.3);
    ASSERT_TRUE(showing(notice)) << c.coins;
    EXPECT_EQ(notice.label->text, c.notice);
    if (c.coins < 50) test::picture(s.world, "notice_continue");
  }
}

TEST(Notices, ALockedBladeTooDearSaysHowManyCoinsItLacksClearOfTheGridAndFades) {
  GameScene s({{"Coins", 20}, {"knifeToSpawn", 2}, {"threeButtonEnable", 1}});
  s.world.run_for(1);
  s.tap("knifeButton");
  ASSERT_TRUE(s.shown("KnifesPannel"));
  std::vector<engine::GameObject*> buttons;
  for (engine::GameObject* g : s.object("KnifesPannel").children()) {
    if (g->name() == "blade_button") buttons.push_back(g);
  }
  ASSERT_EQ(buttons.size(), 16u);
  content::Notice& notice = notice_of(s, "KnifesPannel");

  s.tap(*buttons[5]);  // blade 6, 450 coins
  EXPECT_EQ(s.last_sound(), "negativButtonClick");
  EXPECT_EQ(GameData::knifeToSpawn(), 2);
  s.world.run_for(0.3);
  ASSERT_TRUE(showing(notice));
  EXPECT_EQ(notice.label->text, "Need 430 more coins");
  test::picture(s.world, "notice_shop");
  // It hides neither a button of the grid (nor its price) nor the blade's name.
  const engine::Camera& cam = *engine::Camera::main();
  const test::PixelRect said = test::drawn_rect(notice.game_object(), cam);
  for (engine::GameObject* b : buttons) EXPECT_FALSE(said.overlaps(test::drawn_rect(*b, cam))) << said.str();
  for (engine::GameObject* g : s.object("KnifesPannel").children()) {
    if (g->name() == "name" && g->active_self()) {
      EXPECT_FALSE(said.overlaps(test::drawn_rect(*g, cam)));
    }
  }
  // Another blade, other coins: the count follows both.
  GameData::Coins(150);
  s.tap(*buttons[1]);  // blade 2, 200 coins
  EXPECT_EQ(notice.label->text, "Need 50 more coins");

  s.world.run_for(content::Notice::fade_in + content::Notice::hold);
  EXPECT_LT(notice.label->color().a, 1.0f) << "fading";
  EXPECT_TRUE(showing(notice));
  s.world.run_for(content::Notice::fade_out);
  EXPECT_FALSE(showing(notice));
}

TEST(Notices, ShareSaysWhatTheDesktopDidWithTheLink) {
  GameScene s;
  s.world.run_for(1);
  s.tap("shareButton");
  ASSERT_EQ(s.shared.size(), 1u);
  content::Notice& notice = notice_of(s, "MainPannel");
  s.world.run_for(0.3);
  ASSERT_TRUE(showing(notice));
  EXPECT_EQ(notice.label->text, "Link copied");
  test::picture(s.world, "notice_share");
  // Where it has room: clear of the prompt and of the three round buttons.
  const engine::Camera& cam = *engine::Camera::main();
  const test::PixelRect said = test::drawn_rect(notice.game_object(), cam);
  for (const char* name : {"taptoplay", "knifeButton", "shareButton", "likeButton"})
    EXPECT_FALSE(said.overlaps(test::drawn_rect(s.object(name), cam))) << name;
  // Leaving the screen ends the notice: it does not come back with the screen.
  s.tap("From_StartPannel_to_SettingsPannel");
  s.tap("From_SettingsPannel_to_StartPannel");
  EXPECT_FALSE(showing(notice));
}

}  // namespace
