#include "content/shop.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/blade_designs.h"
#include "content/notice.h"
#include "content/ui_kit.h"
#include "core/GameData.h"
#include "core/Knifes_Pannel.h"
#include "core/respawner.h"
#include "engine/render/button.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

engine::Vec2 shop_button_position(int index) {
  return {-180.0f + 120.0f * static_cast<float>(index % 4), 24.0f - 114.0f * static_cast<float>(index / 4)};
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A thin triangle with its tip at the origin and its far corners half_angle_deg to each side of
// turn_deg. With a half angle of 7 and a turn of 30 they lie at 23 and 37 degrees.
std::vector<Vec2> ray(float length, float half_angle_deg, float turn_deg) {
  const float to_rad = 3.14159265f / 180.0f;
  const float a = (turn_deg - half_angle_deg) * to_rad, b = (turn_deg + half_angle_deg) * to_rad;
  return {{0, 0}, {length * std::cos(a), length * std::sin(a)}, {length * std::cos(b), length * std::sin(b)}};
}

// A padlock of about 40 x 50 pixels around the origin.
void padlock(GameObject& parent) {
  GameObject& shackle = node(parent, "shackle", {0, 14});
  shackle.add_component<engine::RingRenderer>(13, 5, Color{0.85f, 0.85f, 0.9f, 1}).sorting_order = 11;
  GameObject& body = node(parent, "body", {0, -2});
  body.add_component<engine::RectRenderer>(Vec2{38, 28}, Color{0.95f, 0.75f, 0.2f, 1}).sorting_order = 11;
  node(body, "hole", {0, 2})
      .add_component<engine::CircleRenderer>(4, Color{0.3f, 0.2f, 0.05f, 1})
      .sorting_order = 12;
}

using Handler = void (Knifes_Pannel::*)();
// Entry i must be the handler of blade i, because build_shop picks it by loop index. The list has
// to grow with blade_count: an entry left out would be a null member pointer, called on a press.
constexpr Handler handlers[blade_count] = {
    &Knifes_Pannel::oneButton,      &Knifes_Pannel::twoButton,      &Knifes_Pannel::threeButton,
    &Knifes_Pannel::fourButton,     &Knifes_Pannel::fiveButton,     &Knifes_Pannel::sixButton,
    &Knifes_Pannel::sevenButton,    &Knifes_Pannel::eightButton,    &Knifes_Pannel::nineButton,
    &Knifes_Pannel::tenButton,      &Knifes_Pannel::elevenButton,   &Knifes_Pannel::tvelveButton,
    &Knifes_Pannel::thirteenButton, &Knifes_Pannel::fourteenButton, &Knifes_Pannel::fifteenButton,
    &Knifes_Pannel::sixteenButton,
};

}  // namespace

Knifes_Pannel& build_shop(GameObject& panel) {
  // Built first, the behaviour goes on last: on a shown screen it runs as soon as it is added.
  std::vector<engine::ObjectRef> icons, names, negativs;
  std::vector<engine::Ref<engine::Button>> buttons;
  // Filled in once the behaviour exists; the buttons call through it.
  auto owner = std::make_shared<Knifes_Pannel*>(nullptr);

  // Under the top bar (y 414 to 458): title, icon with its rays, name, the notice's own row, the
  // grid, and the way back with a margin under it.
  ui::gradient(panel, "Backdrop", {0.36f, 0.20f, 0.52f, 1}, {0.10f, 0.08f, 0.26f, 1});
  ui::text(panel, "Title", "BLADES", {0, 378}, 44, ui::gold);

  GameObject& rays = node(panel, "rays", {0, 282});
  for (int k = 0; k < 12; ++k) {
    node(rays, "ray")
        .add_component<engine::PolygonRenderer>(ray(120, 7, 30.0f * static_cast<float>(k)),
                                                Color{1, 0.95f, 0.6f, 0.16f});
  }
  for (int i = 0; i < blade_count; ++i) {
    GameObject& icon = node(panel, "icon", {0, 282});
    icon.transform().set_local_scale({4, 4, 1});
    GameObject& art = node(icon, "art");
    art.transform().set_local_scale({26, 26, 1});
    art.transform().set_local_rotation(-35);
    draw_blade(art, i, 0);
    icons.emplace_back(icon);

    GameObject& name = node(panel, "name", {0, 172});
    auto& label = name.add_component<engine::TextLabel>(blade_name(i), 34, Color{1, 1, 1, 1});
    label.bold = true;
    names.emplace_back(name);
  }

  // A locked blade the coins cannot buy only sounds: say how many coins it lacks, in the row
  // between the name and the grid, where it hides neither.
  engine::Ref<Notice> notice(&build_notice(panel));
  for (int i = 0; i < blade_count; ++i) {
    GameObject& b = node(panel, "blade_button", shop_button_position(i));
    const Handler h = handlers[i];
    const auto press = [owner, h, i, notice] {
      if (!*owner) return;
      ((*owner)->*h)();
      if (i > 0 && !GameData::ButtonEnable(i + 1)) {
        const long long missing = static_cast<long long>(Knifes_Pannel::price(i + 1)) - GameData::Coins();
        notice->show("Need " + std::to_string(missing) + " more coins", shop_notice_position);
      }
    };
    engine::Button& button =
        engine::add_button(b, {shop_button_size, shop_button_size}, Knifes_Pannel::other_color, press);
    GameObject& thumb = node(b, "thumb");
    thumb.transform().set_local_scale({56, 56, 1});
    thumb.transform().set_local_rotation(-45);
    draw_blade(thumb, i, 0);
    buttons.emplace_back(&button);
    if (i > 0) {
      GameObject& lock = node(b, "lock");
      // Over the button's picture (drawn from order 0 up).
      lock.add_component<engine::RectRenderer>(Vec2{shop_button_size, shop_button_size},
                                               Color{0, 0, 0, 0.62f})
          .sorting_order = 10;
      padlock(node(lock, "padlock", {0, 12}));
      auto& price = node(lock, "price", {0, -38})
                        .add_component<engine::TextLabel>(std::to_string(Knifes_Pannel::price(i + 1)), 24,
                                                          Color{1, 0.85f, 0.3f, 1});
      price.bold = true;
      price.sorting_order = 12;
      negativs.emplace_back(lock);
    }
  }

  ui::pill_button(panel, "From_KnifesPannel_to_StartPannel", {0, -414}, {220, 56}, ui::blue, "BACK", 30,
                  [] { respawner::with_i(&respawner::From_KnifesPannel_to_StartPannel); });

  Knifes_Pannel& shop = panel.add_component<Knifes_Pannel>();
  *owner = &shop;
  shop.knifeIcons = std::move(icons);
  shop.knifeNames = std::move(names);
  shop.buttons = std::move(buttons);
  shop.negativs = std::move(negativs);
  shop.rays = rays;
  return shop;
}

}  // namespace content
