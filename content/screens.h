#pragma once
// The game's screens, each built hidden under a canvas object and wired to the controller: the
// heads-up bar, the start, settings, level-complete, game-over and quit screens and the miss flash.
// Objects are named after the field that references them, and a button no field names after the
// handler it calls, so that tools and tests find them by name.

#include "engine/math.h"

namespace engine {
class GameObject;
}
class respawner;
class UI_manager;

namespace content {

/// The round button at the left end of the bar (the in-game back button; the start screen's settings
/// button): its centre in view pixels from the view's centre, and its radius.
inline constexpr engine::Vec2 bar_button_position{-238, 436};
inline constexpr float bar_button_radius = 25;

/// The bar over every screen: level and coins texts, the coin display, the in-game back button.
void build_top_bar(engine::GameObject& canvas, respawner& r, UI_manager& ui);
/// Dims the bar's back button while the quit, game-over or level-complete screen dims the level.
/// Call once those screens are built.
void dim_bar_under_screens(respawner& r);
/// The score of the attempt, over the level and the end screens, under the menu screens.
void build_score(engine::GameObject& canvas, UI_manager& ui);
void build_miss_flash(engine::GameObject& canvas, respawner& r);
void build_level_complete_screen(engine::GameObject& canvas, respawner& r);
void build_game_over_screen(engine::GameObject& canvas, respawner& r);
void build_quit_screen(engine::GameObject& canvas, respawner& r);
/// The start screen (`MainPannel`), with the play area, the three small buttons and the settings button.
void build_start_screen(engine::GameObject& canvas, respawner& r);
void build_settings_screen(engine::GameObject& canvas, respawner& r);

}  // namespace content
