// Damaged save files, as a user's machine may hold them: the game opens its store on each, never
// crashes or hangs, reads defaults or repaired values through GameData, keeps the original aside once
// (where the folder allows), and from then on saves normally.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/scene/world.h"

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/zandoro-damage-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() {
    ::chmod(path.c_str(), 0755);
    std::error_code ec;
    fs::permissions(path / "prefs.json", fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
};

std::string contents(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

std::vector<fs::path> backups(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) out.push_back(e.path());
  }
  return out;
}

// The game's world on the store in `dir`, with the log captured.
struct Game {
  engine::World world;
  std::vector<std::string> log;
  explicit Game(const fs::path& dir) {
    world.log().set_sink([this](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
    world.set_prefs(engine::Prefs(dir, world.log()));
  }
  std::string all_log() const {
    std::string s;
    for (const std::string& l : log) s += l + "\n";
    return s;
  }
};

struct Values {
  std::int32_t coins = 0, level = 0, knife = 0;
  bool muted = false, vibration = true, blade2 = false;
  friend bool operator==(const Values&, const Values&) = default;
};
std::ostream& operator<<(std::ostream& o, const Values& v) {
  return o << "{coins " << v.coins << ", level " << v.level << ", knife " << v.knife << ", muted " << v.muted
           << ", vibration " << v.vibration << ", blade2 " << v.blade2 << "}";
}
Values read_all() {
  return {GameData::Coins(), GameData::Level(),     GameData::knifeToSpawn(),
          GameData::Muted(), GameData::Vibration(), GameData::twoButtonEnable()};
}

std::string random_bytes(std::size_t n) {
  std::mt19937 rng(1234);
  std::string s;
  for (std::size_t k = 0; k < n; ++k) s.push_back(static_cast<char>(rng() & 0xff));
  return s;
}

// Runs `body` as a user without root's right to read and write anything: as is when the test is not
// root, else in a child process that has become "nobody" (the folder handed to it first). Skips when
// root finds no such user.
void as_unprivileged(const fs::path& dir, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "running as root, and this machine has no user \"nobody\" to run as";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  ASSERT_EQ(::chown(dir.c_str(), uid, gid), 0) << std::strerror(errno);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(3);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged run ended with status " << status;
  ASSERT_NE(WEXITSTATUS(status), 3) << "cannot become the user \"nobody\"";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run failed (its failures are above)";
}

TEST(SavedStateDamage, EveryKindOfDamageReadsSoundValuesAndKeepsTheOriginalOnce) {
  const Values defaults{};
  const std::string deep = "{\"Level\": 4, \"x\": " + std::string(30000, '[') + std::string(30000, ']') + "}";
  struct Row {
    const char* name;
    std::function<void(const fs::path& file)> make;
    Values want;
    std::size_t backups;        // originals kept aside
    std::size_t warnings;       // lines logged at the first opening and reading
    bool unprivileged = false;  // root reads any file
  };
  // clang-format off
  const Row rows[] = {
      {"empty", [](auto& f) { write_file(f, ""); }, defaults, 1, 1},
      {"truncated", [](auto& f) { write_file(f, R"({"Coins": 120, "Level": 7, "knifeTo)"); }, defaults, 1, 1},
      {"random bytes", [](auto& f) { write_file(f, random_bytes(300)); }, defaults, 1, 1},
      {"not an object", [](auto& f) { write_file(f, "[120, 7]"); }, defaults, 1, 1},
      {"NaN", [](auto& f) { write_file(f, R"({"Coins": NaN, "Level": 7})"); }, defaults, 1, 1},
      // Entries that are not 32-bit integers read as absent; the rest of the file is kept.
      {"wrong types",
       [](auto& f) { write_file(f, R"({"Coins": "500", "muted": true, "vibration": null, "Level": 12, "knifeToSpawn": {"a": 1}})"); },
       {0, 12, 0, false, true, false}, 1, 5},
      {"huge numbers",
       [](auto& f) {
         write_file(f, R"({"Coins": 9223372036854775808, "Level": -9223372036854775809, "knifeToSpawn": 4294967297,)"
                       R"( "muted": 2147483648, "vibration": 1e308, "twoButtonEnable": 1})");
       },
       {0, 0, 0, false, true, true}, 1, 6},
      {"fractions", [](auto& f) { write_file(f, R"({"Coins": 12.5, "Level": 3.0, "knifeToSpawn": 2})"); },
       {0, 0, 2, false, true, false}, 1, 3},
      {"deep nesting", [&deep](auto& f) { write_file(f, deep); }, {0, 4, 0, false, true, false}, 1, 2},
      {"deep nesting at the top", [](auto& f) { write_file(f, std::string(60000, '[')); }, defaults, 1, 1},
      // A level slot or blade index outside its range is repaired in place: the file itself is
      // sound. Coins and flags index nothing and pass through (a flag reads true only for 1).
      {"out of range",
       [](auto& f) {
         write_file(f, R"({"Coins": -40, "Level": 301, "knifeToSpawn": 16, "vibration": 2, "muted": -1, "twoButtonEnable": 7})");
       },
       {-40, 0, 0, false, false, false}, 0, 2},
      {"out of range, large", [](auto& f) { write_file(f, R"({"Level": 2147483647, "knifeToSpawn": -2147483648})"); },
       defaults, 0, 2},
      {"10 MB", [](auto& f) { write_file(f, "{\"Coins\": 5" + std::string(10 << 20, ' ') + "}"); }, defaults, 1, 1},
      {"FIFO", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, defaults, 1, 1},
      {"folder in place of the file", [](auto& f) { fs::create_directory(f); }, defaults, 1, 1},
      {"link to an endless device", [](auto& f) { fs::create_symlink("/dev/zero", f); }, defaults, 1, 1},
      {"unreadable",
       [](auto& f) {
         write_file(f, R"({"Coins": 120})");
         fs::permissions(f, fs::perms::none);
       },
       defaults, 1, 1, true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    const fs::path file = dir.path / "prefs.json";
    row.make(file);
    const bool regular = fs::is_regular_file(fs::symlink_status(file)) && !row.unprivileged;
    const std::string original = regular ? contents(file) : "";
    const auto check = [&] {
      {
        Game g(dir.path);
        EXPECT_EQ(read_all(), row.want);
        EXPECT_EQ(g.log.size(), row.warnings) << g.all_log();
        const std::vector<fs::path> kept = backups(dir.path);
        ASSERT_EQ(kept.size(), row.backups) << g.all_log();
        if (!kept.empty()) {
          EXPECT_NE(g.all_log().find("kept as " + kept[0].string()), std::string::npos) << g.all_log();
          if (regular) {
            EXPECT_EQ(contents(kept[0]), original);
          }
        }
        GameData::Coins(77);
        g.world.step_frame();
      }
      // Repaired: a second run reads it back with no complaint and keeps nothing more aside.
      Game again(dir.path);
      EXPECT_TRUE(again.log.empty()) << again.all_log();
      Values want = row.want;
      want.coins = 77;
      EXPECT_EQ(read_all(), want);
      EXPECT_EQ(backups(dir.path).size(), row.backups);
    };
    if (row.unprivileged) {
      as_unprivileged(dir.path, check);
    } else {
      check();
    }
  }
}

// A damaged file in a folder where it cannot be moved aside is left exactly as it is: the run goes
// on from defaults in memory, and the log says the file could not be kept rather than where it was.
TEST(SavedStateDamage, InAReadOnlyFolderTheDamagedFileIsLeftUntouched) {
  TempDir dir;
  const fs::path file = dir.path / "prefs.json";
  write_file(file, R"({"Coins": 120, "Level": )");
  ::chmod(dir.path.c_str(), 0555);
  as_unprivileged(dir.path, [&] {
    Game g(dir.path);
    EXPECT_EQ(read_all(), Values{});
    ASSERT_EQ(g.log.size(), 1u);
    EXPECT_NE(g.log[0].find("could not be kept aside"), std::string::npos) << g.log[0];
    EXPECT_EQ(g.log[0].find("kept as /"), std::string::npos) << g.log[0];
    GameData::Coins(5);
    g.world.step_frame();
    EXPECT_EQ(GameData::Coins(), 5) << "the run keeps its values in memory";
  });
  EXPECT_EQ(contents(file), R"({"Coins": 120, "Level": )");
  EXPECT_TRUE(backups(dir.path).empty());
}

// Two damaged files within one second each keep a backup of their own.
TEST(SavedStateDamage, BackupsNeverOverwriteOneAnother) {
  TempDir dir;
  const fs::path file = dir.path / "prefs.json";
  for (const char* text : {"first damage", "second damage", "third damage"}) {
    write_file(file, text);
    Game g(dir.path);
  }
  std::vector<std::string> kept;
  for (const fs::path& p : backups(dir.path)) kept.push_back(contents(p));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage", "third damage"}));
}

}  // namespace
