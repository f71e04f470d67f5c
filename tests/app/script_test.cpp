/*
 * Feeds script text to parse_script and checks both alternatives of its result: the commands in
 * script order, or an error that carries a line number.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Script, ParsesEveryCommand) {
  std::istringstream in(
      "# a shot\n"
      "at 0.5 tap startFirstLevel\n"
      "\n"
      "at 1 pull 0 -1.5\n"
      "at 2 press 0.5 -2\n  at 2.1 move 0.5 -3\n"
      "at 2.2 release 0.5 -3\n"
      "at 3 key P\n"
      "at 3 screenshot after_shot\n"
      "at 4 end\n");
  auto parsed = parse_script(in);
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
  auto& c = std::get<std::vector<ScriptCommand>>(parsed);
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0].kind, ScriptCommand::tap);
  EXPECT_EQ(c[0].name, "startFirstLevel");
  EXPECT_EQ(c[1].kind, ScriptCommand::pull);
  EXPECT_EQ(c[1].y, -1.5f);
  EXPECT_EQ(c[3].kind, ScriptCommand::move);
  EXPECT_EQ(c[3].line, 6);
  EXPECT_EQ(c[5].key_code, engine::Key::P);
  EXPECT_EQ(c[7].kind, ScriptCommand::end);
}

TEST(Script, ReportsTheFirstMalformedLine) {
  struct Case {
    const char* text;
    int line;
  };
  for (Case k : {Case{"at 1 jump\n", 1}, Case{"at 1 end\nat x end\n", 2}, Case{"at 1 press 1\n", 1},
                 Case{"at 2 end\nat 1 end\n", 2}, Case{"tap foo\n", 1}, Case{"at 1 key Q\n", 1},
                 Case{"at 1 screenshot ../evil\n", 1}, Case{"at 1 press 1 2 3\n", 1}, Case{"at -1 end\n", 1},
                 Case{"at nan end\n", 1}}) {
    std::istringstream in(k.text);
    auto parsed = parse_script(in);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << k.text;
    EXPECT_EQ(std::get<ScriptError>(parsed).line, k.line) << k.text;
  }
}

}  // namespace
