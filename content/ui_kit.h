#pragma once
// The look of the game's screens in one place: the palette, and builders for the pieces every
// screen is made of (texts, rounded cards, pill and round buttons, the small icons), drawn from
// shapes. Positions and sizes are view pixels on a canvas (origin at the centre, y up).

#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/button.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/game_object.h"

namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// --- palette ---
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color ink{0.10f, 0.11f, 0.20f, 1};        // dark text and outlines
inline constexpr Color shade{0.04f, 0.05f, 0.10f, 0.72f};  // dims the level behind a screen
inline constexpr Color card_face{0.17f, 0.20f, 0.33f, 1};
inline constexpr Color card_rim{0.30f, 0.35f, 0.55f, 1};
inline constexpr Color gold{1.0f, 0.80f, 0.18f, 1};
inline constexpr Color gold_dark{0.80f, 0.52f, 0.06f, 1};
inline constexpr Color green{0.30f, 0.78f, 0.36f, 1};
inline constexpr Color orange{1.0f, 0.58f, 0.14f, 1};
inline constexpr Color blue{0.22f, 0.55f, 0.95f, 1};
inline constexpr Color red{0.93f, 0.28f, 0.30f, 1};
inline constexpr Color grey{0.45f, 0.48f, 0.58f, 1};
inline constexpr Color apple_red{0.86f, 0.12f, 0.16f, 1};
inline constexpr Color apple_flesh{1.0f, 0.95f, 0.78f, 1};

/// The colour darkened (k < 1) or lightened towards white (k > 1), alpha kept.
Color tint(Color c, float k);

// --- pieces ---
/// An empty object under `parent` at `pos`.
GameObject& node(GameObject& parent, const std::string& name, Vec2 pos = {});
/// A text (bold unless told otherwise) with a soft drop shadow under it.
engine::TextLabel& text(GameObject& parent, const std::string& name, const std::string& str, Vec2 pos,
                        float size, Color color = white, bool shadow = true, bool bold = true);
/// Gives `label` a dark rim and a drop shadow under it, so that it reads over fruit and on the
/// lightest and the darkest background alike. Returns the label.
engine::TextLabel& outlined(engine::TextLabel& label);
/// A rectangle with round corners of `radius`, made of two bars and four discs.
GameObject& rounded_rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, float radius,
                         Color color);
/// A screen card: a rounded panel with a rim.
GameObject& card(GameObject& parent, Vec2 pos, Vec2 size);
/// A full-view rectangle of `color` (540 x 960).
GameObject& full_view(GameObject& parent, const std::string& name, Color color);
/// A vertical gradient of `size` (the whole view by default), from `top` to `bottom`, smooth at 8 bits
/// a channel: one upright strip for each run of pixel rows that show the same colour, worked out for
/// `pixels_per_unit` view pixels to a local unit. Upright opaque rectangles across the view cost the
/// renderer no more than one full fill, however many there are.
GameObject& gradient(GameObject& parent, const std::string& name, Color top, Color bottom,
                     Vec2 size = {540, 960}, float pixels_per_unit = 1, Vec2 pos = {});

/// A pill-shaped button with a label, a lighter top edge and a darker foot.
engine::Button& pill_button(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color face,
                            const std::string& label, float label_size, std::function<void()> on_click);
/// A round button of `radius`; icons go on the returned button's object.
engine::Button& round_button(GameObject& parent, const std::string& name, Vec2 pos, float radius, Color face,
                             std::function<void()> on_click);
/// A button with no picture of its own (a tap area).
engine::Button& tap_area(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                         std::function<void()> on_click);

// --- icons (drawn around their object's origin, about `s` pixels across) ---
GameObject& coin_icon(GameObject& parent, Vec2 pos, float s);
void gear_icon(GameObject& at, float s, Color c);
void share_icon(GameObject& at, float s, Color c);
void star_icon(GameObject& at, float s, Color c);
void blade_icon(GameObject& at, float s);
void back_arrow_icon(GameObject& at, float s, Color c);
void speaker_icon(GameObject& at, float s, Color c);
/// Two sound waves to the right of a speaker of the same size.
void sound_waves_icon(GameObject& at, float s, Color c);
void phone_icon(GameObject& at, float s, Color c);
/// Short shaking strokes on both sides of a phone of the same size.
void vibration_marks_icon(GameObject& at, float s, Color c);

// --- shape helpers ---
/// A band along a circle of `radius` from angle `from` to `to` (degrees, counter-clockwise).
std::vector<Vec2> arc_band(Vec2 centre, float radius, float thickness, float from_deg, float to_deg,
                           int segments = 16);
/// A regular star of `points` tips.
std::vector<Vec2> star_points(float outer, float inner, int points = 5);
/// A thin bar from `a` to `b`.
engine::PolygonRenderer& stroke(GameObject& at, Vec2 a, Vec2 b, float width, Color c);

}  // namespace content::ui
