#include "content/game_scene.h"

#include "content/ad_screen.h"
#include "content/advertising.h"
#include "content/backgrounds.h"
#include "content/blades.h"
#include "content/interface_sounds.h"
#include "content/levels/level_templates.h"
#include "content/screens.h"
#include "content/shop.h"
#include "content/view.h"
#include "core/Camera_Manager.h"
#include "core/GameData.h"
#include "core/ScreenshotManager.h"
#include "core/UI_manager.h"
#include "core/respawner.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"

namespace content {

namespace {

engine::GameObject& canvas(engine::World& world, engine::GameObject& root, const char* name, int order) {
  engine::GameObject& g = world.create_object(name, &root);
  g.add_component<engine::Canvas>().sorting_order = order;
  return g;
}

}  // namespace

void build_game_scene(engine::World& world, const mediation::SdkConfig& ads) {
  // Everything is built under a hidden root and shown at the end, so that no behaviour wakes before
  // the scene has set its fields; objects wake in the order made here (saved state, UI hub and
  // controller first, as the screens reach them).
  engine::GameObject& root = world.create_object("Scene");
  root.set_active(false);

  world.create_object("GameData", &root).add_component<GameData>();

  engine::GameObject& hub_object = world.create_object("UI_manager", &root);
  UI_manager& hub = hub_object.add_component<UI_manager>();
  add_interface_sounds(hub, world.create_object("ButtonClic", &hub_object));

  respawner& r = world.create_object("respawner", &root).add_component<respawner>();
  SceneTemplates& templates = world.per_run<SceneTemplates>();
  templates.levels = level_slots();
  templates.blades = blade_templates();
  for (const engine::Template& t : templates.levels) r.Levels.push_back(&t);
  for (const engine::Template& t : templates.blades) r.knifes.push_back(&t);

  engine::GameObject& cam = world.create_object("Main Camera", &root);
  engine::Camera& camera = add_main_camera(cam);
  camera.background = {0.09f, 0.14f, 0.30f, 1};
  cam.add_component<Camera_Manager>();

  world.create_object("ScreenshotManager", &root).add_component<ScreenshotManager>();

  r.timeBackGrounds = build_backgrounds(*&world.create_object("BackGrounds", &root));

  // Canvases, back to front: the screens, the bar over them, the ads over everything.
  engine::GameObject& screens = canvas(world, root, "Canvas", 0);
  engine::GameObject& bar = canvas(world, root, "TopBarCanvas", 10);
  engine::GameObject& ad_layer = canvas(world, root, "AdCanvas", 100);

  build_top_bar(bar, r, hub);
  build_miss_flash(screens, r);
  build_level_complete_screen(screens, r);
  build_game_over_screen(screens, r);
  build_quit_screen(screens, r);
  dim_bar_under_screens(r);
  build_score(screens, hub);
  build_start_screen(screens, r);
  build_settings_screen(screens, r);
  engine::GameObject& shop = world.create_object("KnifesPannel", &screens);
  shop.set_active(false);
  build_shop(shop);
  r.KnifesPannel = shop;
  add_ad_screen(world, ad_layer);

  root.set_active(true);
  add_ad_manager(world, ads);
}

}  // namespace content
