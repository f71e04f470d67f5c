/*
 * Finds a built level's template by number and fills the controller's slot list from those
 * lookups. A level that is not built still takes up a slot, which keeps slot index and level
 * number in step.
 */
#include "content/levels/level_templates.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"

// Tells whether a number belongs to the game, not whether its level is built; level_template
// answers that.
bool is_level_number(int number) {
  return (number >= 1 && number <= level_slot_count) || number == 398 || number == 399;
}

std::optional<engine::Template> level_template(int number) {
  const auto all = generated_zandoro_content();
  auto it = std::find_if(all.begin(), all.end(),
                         [number](const LevelTemplateEntry& e) { return e.number == number; });
  if (it == all.end()) return std::nullopt;
  return engine::Template{"Level_" + std::to_string(number), it->build};
}

std::vector<engine::Template> level_slots() {
  std::vector<engine::Template> slots;
  slots.reserve(level_slot_count);
  for (int k = 0; k < level_slot_count; ++k) {
    // Skipping a missing level would shift the later ones: without Level_5, Level_6 would land in
    // slot 4 instead of 5.
    if (auto t = level_template(k + 1)) {
      slots.push_back(std::move(*t));
    } else {
      // Not built yet: a level with nothing in it, still removable by its tag.
      slots.push_back({"Level_" + std::to_string(k + 1) + " (not built)",
                       [](engine::GameObject& root) { root.set_tag("level"); }});
    }
  }
  return slots;
}
