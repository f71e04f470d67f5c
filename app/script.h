#pragma once
// The input script of a headless scripted run: one command a line, times in seconds of game time,
// points in world units.
//
//   at T press X Y        pointer down at world point (X, Y)
//   at T move X Y         pointer moves there
//   at T release X Y      pointer up there
//   at T key K            key K (O, I, P, Escape, Space, Enter)
//   at T tap NAME         press and release on the object named NAME (a button)
//   at T pull DX DY       press the blade at its rest point, drag it over 0.2 s to the rest point
//                         plus (DX, DY), release
//   at T screenshot NAME  write the picture to NAME.png in the shots directory
//   at T end              stop the run
//
// Blank lines and lines starting with # are ignored. Commands must come in order of time. Times are
// 0 to 86400 (one day), coordinates -1000 to 1000, lines at most max_script_line characters; numbers
// are plain decimals (app/user_numbers.h).

#include <cstddef>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "engine/input.h"

struct ScriptCommand {
  enum Kind { press, move, release, key, tap, pull, screenshot, end } kind;
  double at = 0;
  float x = 0, y = 0;  // press/move/release: the point; pull: DX, DY
  engine::Key key_code = engine::Key::Other;
  std::string name;  // tap: object name; screenshot: file name without .png
  int line = 0;
};

struct ScriptError {
  int line;
  std::string message;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

inline constexpr std::size_t max_script_line = 4096;
inline constexpr double max_script_coordinate = 1000;

/// Reads a whole script. The first malformed line is reported with its number.
ParsedScript parse_script(std::istream& in);
