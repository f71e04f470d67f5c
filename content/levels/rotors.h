#pragma once
// The bars of the rotor levels, shared by their templates. A rotor turns in place, so its objects
// stand where its template puts them: a lone bar about (0, 1.6), or bars stacked on x = 0.

#include "content/levels/parts.h"
#include "levels/families/rotors.h"

namespace engine {
class GameObject;
}

namespace rotors {

/// Where a lone rotor turns.
inline const steps::Layout lone_rotor = {{0, 1.6}};
/// Two bars stacked on x = 0, the upper first.
inline const steps::Layout stack_of_two = {{0, 2.8}, {0, 0.9}};
/// Three bars stacked on x = 0, the top one first.
inline const steps::Layout stack_of_three = {{0, 3}, {0, 1.6}, {0, 0.2}};

// The loads that several levels' bars share.
/// 3.4 long: two fruits towards each end, a bomb at the middle.
inline const BarLoad long_bar{3.4f, {-1.5f, -0.9f, 0.9f, 1.5f}, {0}};
/// 3.4 long: two fruits towards each end, the inner ones nearer the bomb at the middle.
inline const BarLoad long_bar_close_fruits{3.4f, {-1.5f, -0.8f, 0.8f, 1.5f}, {0}};
/// 3.4 long: fruits at the ends and right of the middle, a bomb left of it.
inline const BarLoad long_bar_bomb_left{3.4f, {-1.5f, 0.8f, 1.5f}, {-0.4f}};
/// 3.2 long: two fruits towards each end.
inline const BarLoad mid_bar_fruits{3.2f, {-1.4f, -0.7f, 0.7f, 1.4f}};
/// 3.2 long: two fruits towards each end, a bomb at the middle.
inline const BarLoad mid_bar{3.2f, {-1.4f, -0.7f, 0.7f, 1.4f}, {0}};
/// 3.2 long: fruits at the ends and left of the middle, a bomb right of it.
inline const BarLoad mid_bar_bomb_right{3.2f, {-1.4f, -0.7f, 1.4f}, {0.5f}};

/// The one bar of `names` (a list of one) about `at` with `load`, set as the script's reference;
/// returned for what else the template hangs on it.
engine::GameObject& make_rotor(engine::GameObject& root, LevelScript& script, const steps::Names& names,
                               steps::Point at, const BarLoad& load);
/// A cross of bars about `at`: the first of `names` carrying `bar`, the second across it carrying
/// `across`; each set as the script's reference of its name.
void make_cross(engine::GameObject& root, LevelScript& script, const steps::Names& names, steps::Point at,
                const BarLoad& bar, const BarLoad& across);

/// `mover`, a bar about (0, 1.6) with four fruits, and `moverPl`, its tray of `tray_size` across it
/// with a bomb at each end (at x = +-bomb_x on the tray); both turn together.
void make_bar_and_tray(engine::GameObject& root, LevelScript& script, engine::Vec2 tray_size = {0.18f, 3.2f},
                       float bomb_x = 1.2f);

/// The thirds together: `moverMain`, a bar about (0, 1.6) with four fruits, and `moverBomb`, an arm
/// across it about the same centre with a bomb at each end; both turn together.
void make_bar_and_bomb_arm(engine::GameObject& root, LevelScript& script);

/// The quarter then halves: two bars turning about their centres, `mover1` high on the left and
/// `mover2` low on the right, each with fruits at its ends; the lower one has a bomb at its middle.
void make_high_and_low_bars(engine::GameObject& root, LevelScript& script);

}  // namespace rotors
