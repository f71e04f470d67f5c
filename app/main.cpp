// The `zandoro` program: the game window, and the headless tools that tests and people use.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/user_numbers.h"

namespace {

// CLI11's own number checks let through "", 0x10, -1 for an unsigned value, NaN and huge values,
// and print a range's ends with all their digits: every number goes through these instead.

CLI::Validator whole_number(std::int64_t lo, std::int64_t hi) {
  // The text is built once and copied into the lambda, because the validator outlives this call
  // and the locals lo, hi and range do not. The same text also names the value's type in the help
  // output.
  const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        // CLI11 takes an empty string as acceptance and any other text as the error. The parse is
        // tested first, so the value is read only when there is one. With 1 to 301, "301" passes,
        // while "302" parses but is refused by the upper bound.
        const std::optional<std::int64_t> v = parse_integer(text);
        return v && *v >= lo && *v <= hi ? std::string() : "must be a whole number from " + range;
      },
      "INT in " + range);
}

// Both ends are allowed, so 0 is a valid time. The cast drops a fraction of max from the message,
// so pass whole seconds to keep the text in step with the check: 3600 gives "0 to 3600".
CLI::Validator seconds(double max) {
  const std::string range = "0 to " + std::to_string(static_cast<std::int64_t>(max));
  return CLI::Validator(
      [max, range](std::string& text) -> std::string {
        const std::optional<double> v = parse_finite(text);
        return v && *v >= 0 && *v <= max ? std::string() : "must be a number of seconds from " + range;
      },
      "SECONDS in " + range);
}

// The parse alone decides here. The limit in the message is 2^64 - 1, the largest value 64
// unsigned bits hold, so there is no narrower range to compare with.
const CLI::Validator seed_number(
    [](std::string& text) -> std::string {
      return parse_unsigned(text) ? std::string() : "must be a whole number from 0 to 18446744073709551615";
    },
    "UINT64");

// Used by `trace` alone: it takes 398 and 399 besides the run of 1 to 301, and still refuses 302
// to 397. The other level options stop at 301.
const CLI::Validator level_number(
    [](std::string& text) -> std::string {
      const std::optional<std::int64_t> v = parse_integer(text);
      return v && ((*v >= 1 && *v <= 301) || *v == 398 || *v == 399)
                 ? std::string()
                 : "must be a level number: 1 to 301, 398 or 399";
    },
    "1-301|398|399");

// The longest screenshot run: one day of frames at 60 per second.
constexpr std::int64_t max_frames = 24 * 60 * 60 * 60;

}  // namespace

// Parsing only fills the local option structs and strings; nothing runs until it has succeeded.
// The command chosen then supplies the exit code.
int main(int argc, char** argv) {
  CLI::App app{"Zandoro: pull the blade back, let it fly, slice every fruit."};
  // No subcommand is valid too: it means the window, or a screenshot.
  app.require_subcommand(0, 1);
  app.set_version_flag("--version", "zandoro " ZANDORO_VERSION, "Print the name and version, and exit");

  // The top level and `run` both bind their options to this one object, so `--seed 5 run --script
  // f` and `run --seed 5 --script f` set the same field.
  GameOptions game;
  auto add_game_options = [&game](CLI::App& cmd) {
    cmd.add_option("--prefs", game.prefs_dir, "Directory of the saved settings and progress");
    cmd.add_option("--seed", game.seed, "Seed of the random generator")->check(seed_number);
    cmd.add_option("--store-url", game.store_url, "Web address of the game's store page (for sharing)");
    cmd.add_option("--app-id", game.app_id, "Application identifier (for the store link)");
    // The name after the exclamation mark is the negative form: it stores false in the same field.
    cmd.add_flag("--ads-fill,!--ads-no-fill", game.ads.fill, "Ad loads find an ad, or fail with no fill");
    cmd.add_option("--ads-latency", game.ads.load_latency, "Seconds from an ad load request to its result")
        ->check(seconds(max_game_seconds));
    cmd.add_flag("--ads-init-fail", game.ads.init_fails, "The ad SDK fails to start");
    cmd.add_flag("--ads-open-fail", game.ads.open_fails, "Every ad fails to open");
    cmd.add_option("--ads-reward-time", game.ads.rewarded_seconds,
                   "Seconds a rewarded ad must run before closing it earns the reward")
        ->check(seconds(max_game_seconds));
    cmd.add_option("--level", game.level, "Make this level (1 to 301) the saved current one before the start")
        ->check(whole_number(1, 301));
    // The field is written only when the option is given, so leaving it out stays distinct from
    // asking for low. The check runs before the callback, so anything other than "high" can only
    // be "low" there.
    cmd.add_option_function<std::string>(
           "--draw", [&game](const std::string& d) { game.draw = d == "high" ? 0.75f : 0.25f; },
           "Every level's start draw: low (v = 0.25) or high (v = 0.75), whatever the seed")
        ->check(CLI::IsMember({"low", "high"}));
  };
  add_game_options(app);
  app.add_option("--script", game.script,
                 "Play this input script (as `run` reads it) in the window instead of the mouse");
  std::string screenshot;
  // The upper limit, 24 * 60 * 60 * 60 = 5184000, fits in an int.
  int frames = 1;
  app.add_option("--screenshot", screenshot, "Render off-screen and write the last frame to this PNG");
  app.add_option("--frames", frames, "Frames to run before the screenshot")
      ->check(whole_number(1, max_frames));

  CLI::App* run = app.add_subcommand("run", "Play the game headless from a script of input");
  add_game_options(*run);
  // This script path is separate from game.script, which the top-level option of the same name
  // fills.
  std::string script, shots;
  run->add_option("--script", script, "Input script, one command a line")->required();
  run->add_option("--shots", shots, "Directory for the script's screenshots");

  CLI::App* trace = app.add_subcommand("trace", "Print a level's tween requests and waits as JSON Lines");
  TraceOptions t;
  std::string draw = "low";
  trace->add_option("--level", t.level, "Level number: 1 to 301, 398 or 399")
      ->required()
      ->check(level_number);
  trace->add_option("--draw", draw, "The start draw: low (v = 0.25) or high (v = 0.75)")
      ->check(CLI::IsMember({"low", "high"}));
  trace->add_option("--seconds", t.seconds, "Seconds of game time to run")->check(seconds(max_game_seconds));
  trace->add_flag("--transforms", t.transforms, "Also print every referenced object's transform each frame");

  CLI::App* solve =
      app.add_subcommand("solve", "Find shots that win a level; print them as a script for `run`");
  SolveOptions so;
  solve->add_option("--level", so.level, "Level number: 1 to 301")->required()->check(whole_number(1, 301));
  solve
      ->add_option("--seed", so.seed,
                   "Seed of the random generator (and of the level's draw, without --draw)")
      ->check(seed_number);
  solve
      ->add_option_function<std::string>(
          "--draw", [&so](const std::string& d) { so.draw = d == "high" ? 0.75f : 0.25f; },
          "The level's start draw: low (v = 0.25) or high (v = 0.75)")
      ->check(CLI::IsMember({"low", "high"}));
  solve->add_option("--seconds", so.seconds, "Game time within which the level-complete screen must show")
      ->check(seconds(3600));

  try {
    // Asking for help or the version also leaves parse by an exception, one whose exit code is 0;
    // app.exit prints its text.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help exits with 0; a usage error gets one line and exit code 2.
    if (e.get_exit_code() == 0) return app.exit(e);
    std::fprintf(stderr, "zandoro: %s\n", e.what());
    return 2;
  }

  // A subcommand tests true once it was given on the command line. At most one can be, by the
  // limit set above, so the order of these three tests does not matter.
  if (*run) return run_script(game, script, shots);
  if (*trace) {
    t.draw_high = draw == "high";
    return run_trace(t);
  }
  if (*solve) return run_solve(so);
  // An empty path means that no screenshot was asked for.
  if (!screenshot.empty()) return run_screenshot(game, screenshot, frames);
  return run_window(game);
}
