// The start screen and the settings screen.
#include <cmath>
#include <numbers>

#include "content/notice.h"
#include "content/screens.h"
#include "content/ui_kit.h"
#include "core/SettingsPannel.h"
#include "core/StartPannel.h"
#include "core/respawner.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace content {

using namespace ui;

namespace {

// Both screens below pass this pair to gradient(), so a change here recolours the start screen and
// the settings screen together.
constexpr Color menu_top{0.16f, 0.52f, 0.70f, 1};
constexpr Color menu_bottom{0.09f, 0.14f, 0.34f, 1};
// Under the round buttons, clear of the prompt above them.
constexpr Vec2 share_notice_position{0, -422};

// An orange cut in two by a flying knife: the game in one picture.
void sliced_orange(GameObject& parent, Vec2 pos) {
  GameObject& g = node(parent, "Emblem", pos);
  constexpr float pi = std::numbers::pi_v<float>;
  for (int side = 0; side < 2; ++side) {
    GameObject& half = node(g, side == 0 ? "Left half" : "Right half",
                            {side == 0 ? -16.0f : 16.0f, side == 0 ? -6.0f : 6.0f});
    // Each half is a half disc bulging towards its local +y. The two turns differ by 180 degrees,
    // so the cuts stay parallel: 90 + 100 = 190 degrees points the left bulge left and slightly
    // down, 90 - 80 = 10 points the right one right and slightly up.
    half.transform().set_local_rotation(side == 0 ? 100 : -80);
    std::vector<Vec2> skin, flesh;
    for (int i = 0; i <= 24; ++i) {
      // Runs from 0 to 180 degrees in 24 steps: i = 0 gives (92, 0), i = 12 the top (0, 92), i =
      // 24 (-92, 0). The edge that closes the polygon from the last point to the first is the flat
      // cut.
      const float a = pi * static_cast<float>(i) / 24;
      skin.push_back({92 * std::cos(a), 92 * std::sin(a)});
      flesh.push_back({80 * std::cos(a), 80 * std::sin(a)});
    }
    half.add_component<engine::PolygonRenderer>(std::move(skin), orange);
    half.add_component<engine::PolygonRenderer>(std::move(flesh), Color{1.0f, 0.80f, 0.35f, 1});
    for (int k = 0; k < 5; ++k) {
      // The half step centres the segment lines in five equal sectors, at 18, 54, 90, 126 and 162
      // degrees, so none falls on the cut at 0 or 180.
      const float a = pi * (static_cast<float>(k) + 0.5f) / 5;
      stroke(half, {0, 4}, {70 * std::cos(a), 70 * std::sin(a)}, 4, Color{1.0f, 0.93f, 0.7f, 1});
    }
  }
  GameObject& knife = node(g, "Knife", {6, 0});
  knife.transform().set_local_rotation(-40);
  knife.add_component<engine::PolygonRenderer>(
      std::vector<Vec2>{{-14, -40}, {14, -40}, {14, 150}, {0, 190}, {-14, 150}},
      Color{0.9f, 0.93f, 0.97f, 1});
  knife.add_component<engine::RectRenderer>(Vec2{60, 12}, Color{0.55f, 0.58f, 0.66f, 1}).center = {0, -44};
  knife.add_component<engine::CapsuleRenderer>(Vec2{24, 90}, Color{0.45f, 0.25f, 0.14f, 1}).center = {0, -95};
  stroke(g, {-150, -150}, {-60, -60}, 5, Color{1, 1, 1, 0.5f});
  stroke(g, {-120, -165}, {-55, -100}, 4, Color{1, 1, 1, 0.35f});
}

// A settings row: a toggle button with an icon, a name and an ON/OFF mark. `mark` gets the
// shown-while-on part of the icon and the ON pill; the OFF pill lies under it.
GameObject& toggle_row(GameObject& parent, const std::string& handler, Vec2 pos, const std::string& label,
                       void (*icon)(GameObject&, float, Color), void (*on_icon)(GameObject&, float, Color),
                       std::function<void()> on_click) {
  // The empty label keeps pill_button from making its centred text; the row adds its own
  // left-aligned label instead. `handler` becomes the button object's name.
  engine::Button& b = pill_button(parent, handler, pos, {380, 100}, card_rim, "", 30, std::move(on_click));
  GameObject& g = b.game_object();
  icon(node(g, "Icon", {-140, 0}), 70, white);
  text(g, "Label", label, {-90, -2}, 26, white, false).align = engine::TextAlign::left;
  rounded_rect(g, "Off", {132, 0}, {90, 48}, 25, grey);
  text(g, "OffText", "OFF", {132, -2}, 26, white, false);
  // Any handler name other than "Mute" gets "vibroIcon", so a third kind of row would need a case
  // of its own here.
  GameObject& mark = node(g, handler == "Mute" ? "soundIcon" : "vibroIcon");
  // Same offset and size as the base icon, because the two drawings share one set of proportions
  // and must line up.
  on_icon(node(mark, "Waves", {-140, 0}), 70, white);
  rounded_rect(mark, "On", {132, 0}, {90, 48}, 25, green);
  text(mark, "OnText", "ON", {132, -2}, 26, white, false);
  return mark;
}

}  // namespace

void build_start_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = node(canvas, "MainPannel");
  // Hidden before any behaviour is attached: a behaviour on a shown screen runs as soon as it is
  // added, and StartPannel gets its fields only after add_component returns.
  pannel.set_active(false);
  gradient(pannel, "Backdrop", menu_top, menu_bottom);
  // Play is a tap anywhere on the screen that is not one of its small buttons.
  tap_area(pannel, "startFirstLevel", {0, -20}, {540, 820},
           [] { respawner::with_i(&respawner::startFirstLevel); });
  text(pannel, "Title", "ZANDORO", {0, 270}, 84, gold);
  text(pannel, "Tagline", "Pull. Aim. Slice them all!", {0, 195}, 28, white, false, false);
  sliced_orange(pannel, {0, 10});

  engine::TextLabel& prompt = text(pannel, "taptoplay", "TAP TO PLAY", {0, -190}, 46, white, false);

  engine::Button& blades = round_button(pannel, "knifeButton", {-130, -320}, 50, orange, [] {
    respawner::with_i(&respawner::From_StartPannel_to_KnifesPannel);
  });
  blade_icon(node(blades.game_object(), "Icon"), 70);
  // Share and like start with empty handlers, since theirs need the StartPannel that is added
  // further down; on_click is filled in there.
  engine::Button& share = round_button(pannel, "shareButton", {0, -320}, 50, blue, {});
  share_icon(node(share.game_object(), "Icon"), 70, white);
  engine::Button& like = round_button(pannel, "likeButton", {130, -320}, 50, green, {});
  star_icon(node(like.game_object(), "Icon"), 74, gold);
  engine::Button& settings =
      round_button(pannel, "From_StartPannel_to_SettingsPannel", bar_button_position, bar_button_radius,
                   card_rim, [] { respawner::with_i(&respawner::From_StartPannel_to_SettingsPannel); });
  gear_icon(node(settings.game_object(), "Icon"), bar_button_radius * 1.5f, white);

  StartPannel& start = pannel.add_component<StartPannel>();
  start.taptoplay = &prompt;
  // Takes what `r` holds at this moment, so r.GPbackButton has to be set before this screen is
  // built for StartPannel to get it.
  start.GPbackButton = r.GPbackButton;
  start.knifeButton = blades.game_object();
  start.shareButton = share.game_object();
  start.likeButton = like.game_object();
  engine::Ref<StartPannel> self(start);
  // What sharing did shows nowhere else on a desktop (the text went to the clipboard): say it.
  engine::Ref<Notice> notice(&build_notice(pannel));
  share.on_click = [self, notice] {
    self->ShareGame();
    // Read after ShareGame(), whose outcome it reports. An empty text means there is nothing to
    // say, and the notice is left as it is.
    if (const std::string said = self->world().system<engine::Platform>().share().notice(); !said.empty()) {
      notice->show(said, share_notice_position);
    }
  };
  like.on_click = [self] { self->Like(); };
  r.MainPannel = pannel;
}

void build_settings_screen(GameObject& canvas, respawner& r) {
  GameObject& pannel = node(canvas, "SettingsPannel");
  pannel.set_active(false);
  gradient(pannel, "Backdrop", menu_top, menu_bottom);
  card(pannel, {0, 10}, {460, 560});
  text(pannel, "Title", "SETTINGS", {0, 215}, 52, gold);

  // Added before the rows because their click handlers capture `self`. Its icon fields are still
  // unset at this point, which is why the screen was made inactive first.
  SettingsPannel& settings = pannel.add_component<SettingsPannel>();
  engine::Ref<SettingsPannel> self(settings);
  // toggle_row returns the ON part, not the button, so hiding soundIcon uncovers the OFF pill and
  // drops the waves while the speaker stays.
  settings.soundIcon =
      toggle_row(pannel, "Mute", {0, 85}, "SOUND", speaker_icon, sound_waves_icon, [self] { self->Mute(); });
  settings.vibroIcon = toggle_row(pannel, "offVibrate", {0, -45}, "VIBRATION", phone_icon,
                                  vibration_marks_icon, [self] { self->offVibrate(); });
  pill_button(pannel, "From_SettingsPannel_to_StartPannel", {0, -180}, {260, 84}, blue, "BACK", 36,
              [] { respawner::with_i(&respawner::From_SettingsPannel_to_StartPannel); });
  r.SettingsPannel = pannel;
}

}  // namespace content
