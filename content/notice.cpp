#include "content/notice.h"

#include <algorithm>

#include "content/ui_kit.h"
#include "engine/scene/world.h"

namespace content {

namespace {
constexpr float text_size = 27, height = 58;
// Nearly opaque: shown over a button, it hides the button's own label.
constexpr engine::Color back_color{0.06f, 0.07f, 0.14f, 0.95f};
constexpr engine::Color rim_color{1, 1, 1, 0.55f};
constexpr float view_half_width = 270, margin = 10;
}  // namespace

void Notice::show(const std::string& text, engine::Vec2 pos) {
  label->text = text;
  // No font metrics here: DejaVu Sans Bold averages about 0.62 em a character.
  const float width = std::clamp(static_cast<float>(text.size()) * text_size * 0.62f + 56, 200.0f,
                                 2 * (view_half_width - margin));
  back->size = {width, height};
  rim->size = {width + 6, height + 6};
  // Wholly inside the view, however near its edge the button lies.
  const float reach = view_half_width - margin - width / 2;
  transform().set_local_position({std::clamp(pos.x, -reach, reach), pos.y, 0});
  // A notice already up changes its words at full strength rather than blinking out and in.
  const bool up = game_object().active_self() && age_ < fade_in + hold + fade_out;
  age_ = up ? fade_in : 0;
  apply(up ? 1 : 0);
  game_object().set_active(true);
}

void Notice::update() {
  age_ += world().delta_time();
  if (age_ >= fade_in + hold + fade_out) {
    game_object().set_active(false);
    return;
  }
  const double a = age_ < fade_in          ? age_ / fade_in
                   : age_ < fade_in + hold ? 1
                                           : 1 - (age_ - fade_in - hold) / fade_out;
  apply(static_cast<float>(a));
}

void Notice::on_disable() {
  // Shown again with its screen, it must not come back half-way through its fade.
  age_ = fade_in + hold + fade_out;
  apply(0);
}

void Notice::apply(float alpha) {
  label->set_color({1, 1, 1, alpha});
  back->set_color({back_color.r, back_color.g, back_color.b, back_color.a * alpha});
  rim->set_color({rim_color.r, rim_color.g, rim_color.b, rim_color.a * alpha});
}

Notice& build_notice(engine::GameObject& screen) {
  engine::GameObject& g = ui::node(screen, "Notice");
  Notice& notice = g.add_component<Notice>();
  notice.rim = &g.add_component<engine::CapsuleRenderer>(engine::Vec2{306, height + 6}, rim_color);
  notice.back = &g.add_component<engine::CapsuleRenderer>(engine::Vec2{300, height}, back_color);
  notice.label = &ui::text(g, "Text", "", {0, -1}, text_size, ui::white, false);
  // Over the screen's own layers (the shop's locks lie at 10 to 12).
  notice.rim->sorting_order = 60;
  notice.back->sorting_order = 61;
  notice.label->sorting_order = 62;
  g.set_active(false);
  return notice;
}

}  // namespace content
