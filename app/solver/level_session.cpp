/*
 * Builds the whole game scene for one level and advances it frame by frame under a script's input.
 * The constructor silences the log, prepares the world and keeps references to the two end
 * screens. Each step then feeds the script before the world moves, and notes the frame in which
 * the level is first seen started.
 */
#include "app/solver/level_session.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "app/game_setup.h"
#include "core/respawner.h"
#include "engine/scene/game_object.h"
#include "levels/level_script.h"

namespace {

GameOptions options_for(const LevelSetup& s) {
  GameOptions o;
  o.seed = s.seed;
  o.level = s.level;
  o.draw = s.draw;
  return o;
}

// Called in the initializer list, so the log is already silent when the player is built.
engine::World& quiet(engine::World& w) {
  w.log().set_sink([](engine::LogLevel, std::string_view) {});
  return w;
}

}  // namespace

LevelSession::LevelSession(const LevelSetup& setup, std::vector<ScriptCommand> script)
    : player_(quiet(world_), std::move(script)) {
  prepare_world(world_, options_for(setup), SavedPrefs::only_asked);
  respawner* r = respawner::i();
  assert(r && "the scene has its controller");
  complete_ = r->LevelCompletePannel;
  game_over_ = r->GameOverPannel;
}

void LevelSession::step() {
  if (player_.before_frame() == ScriptPlayer::Feed::failed) {
    std::fprintf(stderr, "level session: script line %s\n", player_.error().c_str());
    std::abort();
  }
  world_.step_frame();
  if (level_frame_ == 0) {
    // Recorded once: the zero test above keeps later frames from overwriting it.
    if (LevelScript* s = level(); s && s->started()) level_frame_ = frame();
  }
}

LevelScript* LevelSession::level() {
  if (engine::GameObject* g = level_root_.get()) return g->get_component<LevelScript>();
  for (engine::GameObject* g : world_.find_with_tag("level")) {
    if (LevelScript* s = g->get_component<LevelScript>()) {
      // Later calls skip the tag search for as long as this object exists.
      level_root_ = engine::ObjectRef(*g);
      return s;
    }
  }
  return nullptr;
}

bool LevelSession::level_complete_shown() const {
  const engine::GameObject* g = complete_.get();
  return g && g->active_in_hierarchy();
}

bool LevelSession::game_over_shown() const {
  const engine::GameObject* g = game_over_.get();
  return g && g->active_in_hierarchy();
}

ScriptCommand start_level_command() {
  ScriptCommand c;
  c.kind = ScriptCommand::tap;
  c.at = 0;
  c.name = "startFirstLevel";
  return c;
}
