#pragma once
// The level templates: the controller's list of 301 level slots, and the two further templates
// (398, 399) that lie outside it. Slot k holds the template whose script is Level_(k + 1); a slot
// whose level is not built yet holds a plain template without a script.
//
// Each built template is made by build_Level_N(root) in content/levels/<hundred>/Level_N.cpp; the
// list of them is generated from those file names.

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class GameObject;
}

struct LevelTemplateEntry {
  int number;
  void (*build)(engine::GameObject& root);
};
/// The built level templates, by increasing number (generated).
std::span<const LevelTemplateEntry> generated_zandoro_content();

/// Number of level slots in the controller's list.
inline constexpr int level_slot_count = 301;

/// The controller's `Levels` list: 301 slots, slot k for Level_(k + 1).
std::vector<engine::Template> level_slots();
/// The template that carries Level_N (N = 1..301, 398, 399), or none when that level is not built.
std::optional<engine::Template> level_template(int number);
/// True for the level numbers the game has: 1..301, 398, 399.
bool is_level_number(int number);
