// Values of the saved state that index nothing are kept as stored: a negative balance and a flag
// stored as another number than 0 or 1 go through a whole run of the game untouched, the file byte
// for byte, while the game reads them as it must (the balance shown with its minus sign and
// refusing what costs coins, the flag read as off).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "support/game_scene.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

TEST(StoredValues, ANegativeBalanceAndAFlagOfTwoSurviveARunByteForByte) {
  char tmpl[] = "/tmp/zandoro-stored-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  const fs::path file = dir / "prefs.json";
  const std::string saved = R"({"Coins": -5, "twoButtonEnable": 2, "vibration": 2})";
  std::ofstream(file, std::ios::binary) << saved;
  {
    test::GameScene s({}, dir);
    s.world.run_for(1);
    EXPECT_EQ(s.text("Coins_text"), "-5");
    EXPECT_FALSE(GameData::twoButtonEnable());
    EXPECT_FALSE(GameData::Vibration());

    s.tap("knifeButton");
    ASSERT_TRUE(s.shown("KnifesPannel"));
    std::vector<engine::GameObject*> blades;
    for (engine::GameObject* g : s.world.objects()) {
      if (g->name() == "blade_button") blades.push_back(g);
    }
    ASSERT_EQ(blades.size(), 16u);
    s.tap(*blades[1]);  // blade 2, 200 coins: refused
    EXPECT_EQ(s.last_sound(), "negativButtonClick");
    s.tap("From_KnifesPannel_to_StartPannel");

    s.tap("startFirstLevel");
    s.world.run_for(0.3);
    s.shoot_at({3.5f, -2.3f});  // through nothing
    s.frames_until([&] { return s.shown("GameOverPannel"); });
    ASSERT_TRUE(s.shown("GameOverPannel"));
    EXPECT_TRUE(s.vibrations.empty()) << "vibration reads off";
    s.tap("GOPcontinueButton");  // 50 coins: refused
    EXPECT_TRUE(s.shown("GameOverPannel"));
    EXPECT_EQ(s.text("Coins_text"), "-5");
    s.tap("GOPbackButton");
    s.world.run_for(0.5);
    EXPECT_EQ(GameData::Coins(), -5);
  }  // the world commits what it holds as it closes
  EXPECT_EQ(contents(file), saved);
  fs::remove_all(dir);
}

}  // namespace
