#pragma once
// The commands of the `zandoro` program. main.cpp parses the command line (the one file that
// includes the argument parser, which is slow to compile) and calls one of these.

#include <cstdint>
#include <optional>
#include <string>

#include "ads/sdk/sdk_config.h"

/// What every way of running the game shares.
struct GameOptions {
  std::string prefs_dir;              // empty: the default data directory
  std::optional<std::uint64_t> seed;  // random seed; empty: from the clock
  std::string store_url;              // overrides the store page's web address when set
  std::string app_id;                 // overrides the application identifier when set
  mediation::SdkConfig ads;           // how the stand-in ad SDK behaves (content::add_ad_manager)
  std::optional<int> level;           // level number (1 to 301) to save as the current one before start
  std::optional<float> draw;          // every level's start draw v in [0, 1); empty: the generator's
  std::string script;                 // window: plays this input script (app/script.h) instead of the mouse
};

/// `zandoro`: the game window.
int run_window(const GameOptions& game);

/// `zandoro --screenshot FILE --frames N`: renders N frames off-screen and writes the last to FILE.
int run_screenshot(const GameOptions& game, const std::string& file, int frames);

/// `zandoro run --script FILE [--shots DIR]`: plays the game headless from a script of input.
int run_script(const GameOptions& game, const std::string& script, const std::string& shots_dir);

struct TraceOptions {
  int level = 0;
  bool draw_high = false;
  double seconds = 30;
  bool transforms = false;
};
/// `zandoro trace --level N`: prints what a level's routines ask for, as JSON Lines.
int run_trace(const TraceOptions& trace);

struct SolveOptions {
  int level = 1;
  std::uint64_t seed = 1;
  std::optional<float> draw;  // the level's start draw v; empty: the seed's
  double seconds = 90;        // the level-complete screen must show within this much game time
};
/// `zandoro solve --level N`: prints a `zandoro run` script that wins level N (exit 1 if none is found).
int run_solve(const SolveOptions& solve);
