#include "app/scene.h"

#include "content/game_scene.h"
#include "core/StorePage.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/level_script.h"

void build_game_scene(engine::World& world, const GameOptions& options) {
  StorePage& store = StorePage::current();
  if (!options.store_url.empty()) store.web_address = options.store_url;
  if (!options.app_id.empty()) store.app_id = options.app_id;
  content::build_game_scene(world, options.ads);
  if (options.draw) {
    // Every level loaded from now on makes the chosen start draw: a replay of a level's choreography
    // for one draw, whatever the seed.
    for (engine::Template& t : world.per_run<content::SceneTemplates>().levels) {
      t.build = [inner = t.build, v = *options.draw](engine::GameObject& root) {
        inner(root);
        if (LevelScript* s = root.get_component<LevelScript>()) s->force_draw(v);
      };
    }
  }
}
