/*
 * Builds a spinner bar and its short arms from a name list whose first entry is the spinner. The
 * corner version makes every platform by hand and registers it; the row and pair versions only
 * assemble a layout and loads for make_bars. The named levels at the end supply the heights and
 * loads to those two.
 */
#include "content/levels/spinner_and_arms.h"

#include <cassert>
#include <string>

#include "engine/scene/game_object.h"

namespace spinner_and_arms {

void make_spinner_and_corner_arms(engine::GameObject& root, LevelScript& script,
                                  const steps::Names& spinner_then_arms, float reach) {
  // The code below reads entries 0 to 4, one spinner and four arms, so a shorter list would be
  // read past its end.
  assert(spinner_then_arms.list.size() == 5);
  const std::string& name = spinner_then_arms.list[0];
  engine::GameObject& bar = make_platform(root, name, {0, 1.75}, {1.8, 0.18});
  make_fruit(bar, {-0.8, 0.3});
  make_fruit(bar, {0.8, 0.3});
  make_bomb(bar, {0.25, -0.3});
  set_reference(script, name.c_str(), bar);
  // This order decides which name gets which corner: clockwise from the upper left, at 1.75 + 1.35
  // = 3.1 and 1.75 - 1.35 = 0.4.
  const engine::Vec2 at[] = {{-reach, 3.1f}, {reach, 3.1f}, {reach, 0.4f}, {-reach, 0.4f}};
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string& arm_name = spinner_then_arms.list[k + 1];
    engine::GameObject& arm = make_platform(root, arm_name, at[k], {0.9, 0.14});
    // The load is not mirrored: the fruit is on the left of every arm, so the bomb faces the
    // middle on the left arms and away from it on the right ones.
    make_fruit(arm, {-0.35, 0.25});
    make_bomb(arm, {0.35, 0.25});
    set_reference(script, arm_name.c_str(), arm);
  }
}

void make_spinner_and_arm_row(engine::GameObject& root, LevelScript& script,
                              const steps::Names& spinner_then_arms, float spinner_y, const BarLoad& spinner,
                              float arms_y, const BarLoad (&arms)[4]) {
  // Names, places and loads are matched by position, spinner first. Arms stand 1.1 apart, so bars
  // 0.9 long leave a gap of 0.2 when level.
  make_bars(root, script, spinner_then_arms,
            {{0, spinner_y}, {-1.65f, arms_y}, {-0.55f, arms_y}, {0.55f, arms_y}, {1.65f, arms_y}},
            {spinner, arms[0], arms[1], arms[2], arms[3]});
}

void make_spinner_and_two_arms(engine::GameObject& root, LevelScript& script,
                               const steps::Names& spinner_then_arms, float spinner_y, const BarLoad& spinner,
                               float arms_y, const BarLoad (&arms)[2]) {
  make_bars(root, script, spinner_then_arms, {{0, spinner_y}, {-1, arms_y}, {1, arms_y}},
            {spinner, arms[0], arms[1]});
}

void make_flipping_arms(engine::GameObject& root, LevelScript& script) {
  // The second and third arms mirror each other: their bombs start at -0.55 + 0.35 = -0.2 and 0.55
  // - 0.35 = 0.2, their fruits at -0.9 and 0.9.
  make_spinner_and_arm_row(root, script, flipping_arms_references, 2.2, {3.2, {-1.4, 1.4}, {0}}, 0.6,
                           {{0.9, {0.35}}, {0.9, {-0.35}, {0.35}}, {0.9, {0.35}, {-0.35}}, {0.9, {-0.35}}});
}

void make_quarter_turn_arms(engine::GameObject& root, LevelScript& script) {
  make_spinner_and_arm_row(
      root, script, quarter_turn_arms_references, 2.4, {3.2, {-1.4, 1.4}}, 0.7,
      {{0.9, {-0.3, 0.3}}, {0.9, {-0.3}, {0.3}}, {0.9, {0.3}, {-0.3}}, {0.9, {-0.3, 0.3}}});
}

void make_alternating_arm_pairs(engine::GameObject& root, LevelScript& script) {
  make_spinner_and_arm_row(
      root, script, alternating_arm_pairs_references, 2.4, {3.2, {-1.4, 1.4}, {0}}, 0.7,
      {{0.9, {-0.3, 0.3}}, {0.9, {0.3}, {-0.3}}, {0.9, {-0.3}, {0.3}}, {0.9, {-0.3, 0.3}}});
}

void make_following_arms(engine::GameObject& root, LevelScript& script) {
  // With arms at -1 and 1, the fruits start at x = -1.55, -0.45, 0.45 and 1.55.
  make_spinner_and_two_arms(root, script, following_arms_references, 2.4, {3.2, {-1.4, 1.4}, {0}}, 0.7,
                            {{1.4, {-0.55, 0.55}}, {1.4, {-0.55, 0.55}}});
}

}  // namespace spinner_and_arms
