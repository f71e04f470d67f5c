#pragma once
// Every level script of the build, by number. The list is generated from the sources
// levels/*/Level_N.cpp (each defines add_Level_N with LEVEL_SCRIPT), so adding a level's file is
// all it takes to register it.

#include <span>

#include "levels/level_script.h"

struct LevelEntry {
  int number;
  const char* class_name;  // "Level_N"
  LevelScript& (*add)(engine::GameObject& object);
};

/// The built level scripts, by increasing number.
std::span<const LevelEntry> level_scripts();
/// The level script `number`, or null when it is not built.
const LevelEntry* find_level_script(int number);
