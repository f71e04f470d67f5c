#pragma once
// The objects of the slider levels, shared by their templates. They stand where their family's
// layouts (levels/families/sliders.h) put them at the end of a cycle.

#include "content/levels/parts.h"
#include "levels/families/sliders.h"

namespace engine {
class GameObject;
}

namespace sliders {

/// The stack drop: mover1, mover2 and mover3 on stack_risen, lowest first, each carrying its
/// shelf's load. A bomb must not stand below a fruit of a higher shelf: the stack stays on one
/// column, so every line from the rest point to that fruit would cross the bomb.
void make_stack(engine::GameObject& root, LevelScript& script, const BarLoad (&shelves)[3]);

/// The shuttles: two bars on the line y = 0 at x = 0 and long_track, the second carrying its fruits
/// and a bomb 1.8 and 3.6 to its left so that they pass over the screen.
void make_shuttles(engine::GameObject& root, LevelScript& script);

/// The shuttles and bomb arms: two shuttles at x = 0 and short_track on the line y = 0, the second
/// carrying a fruit and a bomb 1.4 to its left so that they pass over the middle of the screen, and
/// two bomb arms high up at either side, each with a fruit at its hinge.
void make_shuttles_and_bomb_arms(engine::GameObject& root, LevelScript& script);

/// The side sweeps: four bombs at the ends of their sweeps where the second step leaves them, and
/// the two centre objects, with two fruits each, where the first step leaves them.
void make_side_sweepers(engine::GameObject& root, LevelScript& script);

/// The bouncing shuttles: two bars on shuttles_back with a fruit on each and one hung above each,
/// `first_fruit_y` above mover1 and 2.6 above mover2, and the two bombs closed together on
/// (0.8, 0), where the cycle's last step leaves them.
void make_bouncing_shuttles(engine::GameObject& root, LevelScript& script, float first_fruit_y = 1.8f);

/// The wave column: seven short bars on wave_column_left (where the cycle's second step leaves
/// them), with fruits on most and bombs on the third and fifth.
void make_wave_column(engine::GameObject& root, LevelScript& script);

}  // namespace sliders
