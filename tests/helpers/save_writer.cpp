// A writer of saved progress for the crash-safety test: the real game scene on a store in DIR,
// saving as fast as it can, one frame at a time, until it is killed. Every frame it buys the
// cheapest locked blade through the shop's own button (or, once it cannot, relocks every blade and
// takes its coins back), moves the level slot to the last slot or on past it through the controller's
// next-level button, and counts the frame in "seq". After each frame's commit it writes the frame's
// seq to standard output, as four raw bytes: the test knows what was durable when it killed.
//
// So in every committed state: Coins + the prices of the unlocked blades == save_writer_total
// (a purchase is never half saved), and Level is 0 or 300.
//
// Given a step and a number, the writer ends itself (exit code 0) at that step of its file system
// calls the number-th time it comes there, as if killed at that very point.
//
//   save_writer DIR [create|write|half-write|sync|close|rename|sync-folder N]
#include "helpers/save_writer.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/game_scene.h"
#include "core/GameData.h"
#include "core/Knifes_Pannel.h"
#include "core/respawner.h"
#include "engine/scene/world.h"
#include "support/step_files.h"

namespace {

// The shop's buttons of blades 2 to 16.
using Press = void (*)(Knifes_Pannel&);
constexpr Press buttons[] = {
    [](Knifes_Pannel& s) { s.twoButton(); },      [](Knifes_Pannel& s) { s.threeButton(); },
    [](Knifes_Pannel& s) { s.fourButton(); },     [](Knifes_Pannel& s) { s.fiveButton(); },
    [](Knifes_Pannel& s) { s.sixButton(); },      [](Knifes_Pannel& s) { s.sevenButton(); },
    [](Knifes_Pannel& s) { s.eightButton(); },    [](Knifes_Pannel& s) { s.nineButton(); },
    [](Knifes_Pannel& s) { s.tenButton(); },      [](Knifes_Pannel& s) { s.elevenButton(); },
    [](Knifes_Pannel& s) { s.tvelveButton(); },   [](Knifes_Pannel& s) { s.thirteenButton(); },
    [](Knifes_Pannel& s) { s.fourteenButton(); }, [](Knifes_Pannel& s) { s.fifteenButton(); },
    [](Knifes_Pannel& s) { s.sixteenButton(); },
};

void buy_or_reset(Knifes_Pannel& shop) {
  for (int blade = 2; blade <= 16; ++blade) {
    if (GameData::ButtonEnable(blade)) continue;
    if (GameData::Coins() >= Knifes_Pannel::price(blade)) {
      buttons[blade - 2](shop);
      return;
    }
    break;
  }
  for (int blade = 2; blade <= 16; ++blade) GameData::ButtonEnable(blade, false);
  GameData::knifeToSpawn(0);
  GameData::Coins(save_writer_total);
}

}  // namespace

int main(int argc, char** argv) {
  testing_support::StepFiles files;
  if (argc == 4) {
    const char* names[] = {"create", "write", "sync", "close", "rename", "sync-folder"};
    for (int k = 0; k < 6; ++k) {
      if (std::strcmp(argv[2], names[k]) == 0) files.step = static_cast<testing_support::Step>(k);
    }
    if (std::strcmp(argv[2], "half-write") == 0) {
      files.step = testing_support::Step::write;
      files.short_write = true;
    }
    files.nth = std::atoi(argv[3]);
    files.at = [] {
      ::_exit(0);
      return true;
    };
  } else if (argc != 2) {
    std::fprintf(stderr, "usage: save_writer DIR [STEP N]\n");
    return 2;
  }
  engine::World world;
  world.log().set_sink([](engine::LogLevel, std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  world.set_prefs(engine::Prefs(argv[1], world.log()));
  world.prefs().set_files(files);
  content::build_game_scene(world);
  respawner& r = *respawner::i();
  r.From_StartPannel_to_KnifesPannel();
  world.step_frame();
  Knifes_Pannel* shop = r.KnifesPannel->get_component<Knifes_Pannel>();
  if (!shop) return 3;
  if (!world.prefs().has_key("seq")) GameData::Coins(save_writer_total);
  for (std::int32_t seq = world.prefs().get_int("seq", 0) + 1;; ++seq) {
    buy_or_reset(*shop);
    if (GameData::Level() == GameData::last_level_slot) {
      r.startLevels();
    } else {
      GameData::Level(GameData::last_level_slot);
    }
    world.prefs().set_int("seq", seq);
    world.step_frame();  // commits this frame's writes
    if (::write(STDOUT_FILENO, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) return 4;
  }
}
