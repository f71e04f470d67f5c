// The game-over card names what ended the try, played with real shots through the real scene: a
// bomb the shot touched (also in the shot that burst the last fruit), or a shot that sliced nothing.
// A bomb met by a blade that never came to its decision, or by the shot of an earlier try, is not
// the cause of the next try's end.
#include <gtest/gtest.h>

#include <functional>

#include "content/levels/parts.h"
#include "core/bomb_explosion.h"
#include "support/game_scene.h"

namespace {

using engine::GameObject;
using test::GameScene;

constexpr engine::Vec2 up{0, 3};            // straight up from the rest point
constexpr engine::Vec2 aside{3.5f, -2.3f};  // off to the right, through nothing

void card_shown(GameScene& s) {
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  ASSERT_TRUE(s.shown("GameOverPannel"));
}

TEST(GameOverCard, NamesWhatEndedTheTry) {
  struct Case {
    const char* name;
    std::function<void(GameObject& root)> level;
    std::function<void(GameScene& s)> play;  // from the first blade at rest to the try's end
    bool bomb;
  };
  const auto bomb_below_a_fruit = [](GameObject& root) {
    make_bomb(root, {0, 0});
    make_fruit(root, {0, 1.5f});
    make_fruit(root, {2, 3});
  };
  const Case cases[] = {
      {"a shot through nothing", bomb_below_a_fruit, [](GameScene& s) { s.shoot_at(aside); }, false},
      {"a bomb, then a fruit", bomb_below_a_fruit, [](GameScene& s) { s.shoot_at(up); }, true},
      {"the last fruit, then a bomb",
       [](GameObject& root) {
         make_fruit(root, {0, 0});
         make_bomb(root, {0, 1.5f});
       },
       [](GameScene& s) { s.shoot_at(up); }, true},
      {"a miss after the quit screen took a blade that met a bomb", bomb_below_a_fruit,
       [](GameScene& s) {
         s.shoot_at(up);
         s.frames_until([&] { return !s.world.find_all_of_type<bomb_explosion>().empty(); }, 10);
         s.tap("GPbackButton");
         s.world.run_for(0.4);
         s.tap("QP_ResumeButton");
         s.world.run_for(0.2);
         s.shoot_at(aside);
       },
       false},
      {"a quick miss after a bomb and a restart", bomb_below_a_fruit,
       [](GameScene& s) {
         s.shoot_at(up);
         card_shown(s);
         EXPECT_TRUE(s.shown("BombCause"));
         s.tap("GOPrestartButton");  // the explosion of the first try is still there
         s.world.step_frames(4);
         s.shoot_at(aside);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene s;
    const engine::Template level{"cause", [&c](GameObject& root) {
                                   root.set_tag("level");
                                   c.level(root);
                                 }};
    s.r().Levels[0] = &level;
    s.world.step_frame();
    s.tap("startFirstLevel");
    s.world.run_for(0.2);
    c.play(s);
    card_shown(s);
    EXPECT_EQ(s.shown("BombCause"), c.bomb);
    EXPECT_EQ(s.shown("MissCause"), !c.bomb);
    EXPECT_FALSE(s.shown("LevelCompletePannel"));
  }
}

}  // namespace
