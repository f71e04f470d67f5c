/*
 * Turns script text into a list of commands, or into one error that carries the number of its
 * line. load_script reads the file into memory and hands it to parse_script, which takes lines
 * from read_line, splits them into words and checks them one at a time. Parsing stops at the first
 * bad line, so a caller gets the full list or none of it. Nothing is kept between calls.
 */
#include "app/script.h"

#include <cmath>
#include <sstream>

#include "app/user_numbers.h"
#include "engine/regular_file.h"

namespace {

// A script is a few hundred bytes; anything near this is not one.
constexpr std::size_t max_script_bytes = 16 << 20;

// Writes `out` only on success. The limit is inclusive and holds for both signs: with 1000, both
// -1000 and 1000 pass. A caller that allows no negative numbers must test for them itself, as the
// time check does.
bool parse_number(const std::string& word, double& out, double limit) {
  const std::optional<double> v = parse_finite(word);
  if (!v || std::abs(*v) > limit) return false;
  out = *v;
  return true;
}

// One line without its end, at most max_script_line characters. False at the end of the input;
// `too_long` when the line is longer (the rest is not read).
bool read_line(std::istream& in, std::string& out, bool& too_long) {
  out.clear();
  too_long = false;
  // Reading the buffer directly leaves the stream's state flags alone, so the end of the input
  // shows only as eof here.
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const int c = buf->sbumpc();
    // Text after the last newline still counts as a line, while a final newline adds no empty line
    // after it.
    if (c == std::char_traits<char>::eof()) return !out.empty();
    if (c == '\n') return true;
    // Tested before the character is stored, so a line of exactly 4096 characters passes and the
    // 4097th character is what makes it too long.
    if (out.size() == max_script_line) {
      too_long = true;
      return true;
    }
    out.push_back(static_cast<char>(c));
  }
}

bool parse_key(const std::string& word, engine::Key& out) {
  static const struct {
    const char* name;
    engine::Key key;
  } keys[] = {{"O", engine::Key::O},           {"I", engine::Key::I},         {"P", engine::Key::P},
              {"Escape", engine::Key::Escape}, {"Space", engine::Key::Space}, {"Enter", engine::Key::Enter}};
  for (auto& k : keys) {
    if (word == k.name) {
      out = k.key;
      return true;
    }
  }
  return false;
}

}  // namespace

ParsedScript parse_script(std::istream& in) {
  std::vector<ScriptCommand> commands;
  std::string text;
  int line = 0;
  double last_time = 0;
  for (bool too_long = false; read_line(in, text, too_long);) {
    ++line;
    if (too_long)
      return ScriptError{line, "the line is longer than " + std::to_string(max_script_line) + " characters"};
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    // Skipped lines have already been counted, so error numbers match the file. The # must open
    // the first word: "at 1 end # done" is refused, because "end" takes no arguments.
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](std::string why) { return ScriptError{line, std::move(why)}; };
    if (w[0] != "at" || w.size() < 3) return fail("expected \"at TIME COMMAND ...\"");
    ScriptCommand c;
    c.line = line;
    if (!parse_number(w[1], c.at, max_game_seconds) || c.at < 0) {
      return fail("bad time \"" + w[1] + "\": seconds from 0 to " +
                  std::to_string(static_cast<int>(max_game_seconds)));
    }
    // Equal times are allowed and keep their order in the file. ScriptPlayer walks the list once
    // and stops at the first command that is not yet due, so a command out of order would be sent
    // late.
    if (c.at < last_time) return fail("commands must come in order of time");
    last_time = c.at;
    const std::string& verb = w[2];
    // Cannot wrap below zero, since lines of fewer than three words were refused above.
    const std::size_t args = w.size() - 3;
    auto two_numbers = [&](ScriptCommand::Kind kind) -> bool {
      double a, b;
      // The count is tested first, so w[3] and w[4] are read only when they exist.
      if (args != 2 || !parse_number(w[3], a, max_script_coordinate) ||
          !parse_number(w[4], b, max_script_coordinate))
        return false;
      c.kind = kind;
      c.x = static_cast<float>(a);
      c.y = static_cast<float>(b);
      return true;
    };
    if (verb == "press" || verb == "move" || verb == "release" || verb == "pull") {
      ScriptCommand::Kind kind = verb == "press"     ? ScriptCommand::press
                                 : verb == "move"    ? ScriptCommand::move
                                 : verb == "release" ? ScriptCommand::release
                                                     : ScriptCommand::pull;
      if (!two_numbers(kind)) {
        return fail("\"" + verb + "\" takes two numbers from -" +
                    std::to_string(static_cast<int>(max_script_coordinate)) + " to " +
                    std::to_string(static_cast<int>(max_script_coordinate)));
      }
    } else if (verb == "key") {
      if (args != 1 || !parse_key(w[3], c.key_code))
        return fail("\"key\" takes one of O, I, P, Escape, Space, Enter");
      c.kind = ScriptCommand::key;
    } else if (verb == "tap" || verb == "screenshot") {
      if (args != 1) return fail("\"" + verb + "\" takes one name");
      // The name becomes a file name joined to the shots directory, so both kinds of slash are
      // refused.
      if (verb == "screenshot" && w[3].find_first_of("/\\") != std::string::npos) {
        return fail("a screenshot name may not contain a path");
      }
      c.kind = verb == "tap" ? ScriptCommand::tap : ScriptCommand::screenshot;
      c.name = w[3];
    } else if (verb == "end") {
      if (args != 0) return fail("\"end\" takes nothing");
      c.kind = ScriptCommand::end;
    } else {
      return fail("unknown command \"" + verb + "\"");
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

// On success `out` is replaced and `error` is left alone; on failure it is the other way round. A
// parse error reads "path:line: message".
bool load_script(const std::string& path, std::vector<ScriptCommand>& out, std::string& error) {
  engine::FileRead file = engine::read_regular_file(path, max_script_bytes);
  if (file.status != engine::FileRead::read) {
    error = "cannot read the script " + path + ": " + file.why;
    return false;
  }
  std::istringstream in(std::move(file.text));
  ParsedScript parsed = parse_script(in);
  if (const ScriptError* e = std::get_if<ScriptError>(&parsed)) {
    error = path + ":" + std::to_string(e->line) + ": " + e->message;
    return false;
  }
  out = std::get<std::vector<ScriptCommand>>(std::move(parsed));
  return true;
}
