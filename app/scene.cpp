#include "app/scene.h"

#include "content/game_scene.h"
#include "core/StorePage.h"

void build_game_scene(engine::World& world, const GameOptions& options) {
  StorePage& store = StorePage::current();
  if (!options.store_url.empty()) store.web_address = options.store_url;
  if (!options.app_id.empty()) store.app_id = options.app_id;
  content::build_game_scene(world, options.ads);
}
