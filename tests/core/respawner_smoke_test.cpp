/*
 * Runs a respawner in a bare world and checks, frame by frame, when it puts a blade in play and
 * when it brings up the game-over screen. ControllerScene wires the templates, label and screens.
 * The tests then call the controller directly, step the world, and look at the objects by tag and
 * at the screens' active flags.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;
using engine::World;

// The controller with plain stand-ins for its screens, blade and level templates.
struct ControllerScene {
  World world;
  // Both templates are members because the controller keeps pointers to them and places from them
  // long after the constructor has returned.
  engine::Template blade{"blade", [](GameObject& g) { g.set_tag("knife"); }};
  engine::Template level{"level", [](GameObject& g) {
                           g.set_tag("level");
                           GameObject& f = g.world().create_object("fruit", &g);
                           f.set_tag("fruit");
                         }};
  respawner* r = nullptr;
  ControllerScene() {
    GameObject& hub = world.create_object("UI");
    auto& text = hub.add_component<engine::TextLabel>();
    UI_manager& ui = hub.add_component<UI_manager>();
    ui.Score_text = &text;
    engine::Template ctrl{"controller", [this](GameObject& g) {
                            respawner& c = g.add_component<respawner>();
                            // Blade indices 0 to 15 and level slots 0 to 300 all lead to the same
                            // two templates, so the saved choice does not affect the counts.
                            c.knifes.assign(16, &blade);
                            c.Levels.assign(301, &level);
                            for (const char* name : {"MainPannel", "GameOverPannel", "GPbackButton"}) {
                              GameObject& s = g.world().create_object(name, &g);
                              // Screens start hidden, so one found active later was turned on by
                              // the controller.
                              s.set_active(false);
                              if (std::string(name) == "MainPannel") c.MainPannel = s;
                              if (std::string(name) == "GameOverPannel") c.GameOverPannel = s;
                              if (std::string(name) == "GPbackButton") c.GPbackButton = s;
                            }
                          }};
    r = world.instantiate(ctrl).get_component<respawner>();
  }
};

TEST(Controller, PlayLoadsTheLevelAndKeepsOneBladeReady) {
  ControllerScene s;
  EXPECT_TRUE(s.r->MainPannel->active_self());
  s.r->startFirstLevel();
  EXPECT_FALSE(s.r->MainPannel->active_self());
  EXPECT_EQ(s.world.find_with_tag("knife").size(), 1u);
  EXPECT_EQ(s.world.find_with_tag("level").size(), 1u);
  // No frame has run since the blade was placed, so the full three-frame wait is still ahead.
  s.world.destroy(*s.world.find_first_with_tag("knife"));
  s.world.step_frames(2);  // the next look is 0.05 s (three frames) after the one that placed it
  EXPECT_EQ(s.world.find_with_tag("knife").size(), 0u);
  s.world.step_frame();
  EXPECT_EQ(s.world.find_with_tag("knife").size(), 1u);
  for (int k = 0; k < 3; ++k) s.r->ScoreCount();
  EXPECT_EQ(s.r->Score, 3);
}

TEST(Controller, MissShowsTheGameOverScreenAfterThreeQuartersOfASecond) {
  ControllerScene s;
  s.r->startFirstLevel();
  s.world.step_frame();
  s.r->GameOver();
  // 44 frames are about 0.733 s, one frame short of the delay.
  s.world.step_frames(44);
  EXPECT_FALSE(s.r->GameOverPannel->active_self());
  s.world.step_frame();  // 0.15 + 0.6 s = 45 frames
  EXPECT_TRUE(s.r->GameOverPannel->active_self());
  // 45 frames span some fifteen looks of 0.05 s, so an empty result means blades are no longer
  // being replaced.
  EXPECT_TRUE(s.world.find_with_tag("knife").empty());
}

}  // namespace
