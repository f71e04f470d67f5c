#include "core/TweenExtensions.h"

#include <cassert>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::TweenKind;
using engine::TweenOp;

// Every EaseType beside the engine curve of the same value: a curve added to, dropped from or moved
// in either list stops the build here, so that EaseTypeCurve() can be a plain conversion.
constexpr std::pair<EaseType, engine::Ease> same_curve[] = {
    {EaseType::easeInQuad, engine::Ease::in_quad},
    {EaseType::easeOutQuad, engine::Ease::out_quad},
    {EaseType::easeInOutQuad, engine::Ease::in_out_quad},
    {EaseType::easeInCubic, engine::Ease::in_cubic},
    {EaseType::easeOutCubic, engine::Ease::out_cubic},
    {EaseType::easeInOutCubic, engine::Ease::in_out_cubic},
    {EaseType::easeInQuart, engine::Ease::in_quart},
    {EaseType::easeOutQuart, engine::Ease::out_quart},
    {EaseType::easeInOutQuart, engine::Ease::in_out_quart},
    {EaseType::easeInQuint, engine::Ease::in_quint},
    {EaseType::easeOutQuint, engine::Ease::out_quint},
    {EaseType::easeInOutQuint, engine::Ease::in_out_quint},
    {EaseType::easeInSine, engine::Ease::in_sine},
    {EaseType::easeOutSine, engine::Ease::out_sine},
    {EaseType::easeInOutSine, engine::Ease::in_out_sine},
    {EaseType::easeInExpo, engine::Ease::in_expo},
    {EaseType::easeOutExpo, engine::Ease::out_expo},
    {EaseType::easeInOutExpo, engine::Ease::in_out_expo},
    {EaseType::easeInCirc, engine::Ease::in_circ},
    {EaseType::easeOutCirc, engine::Ease::out_circ},
    {EaseType::easeInOutCirc, engine::Ease::in_out_circ},
    {EaseType::linear, engine::Ease::linear},
    {EaseType::spring, engine::Ease::spring},
    {EaseType::easeInBounce, engine::Ease::in_bounce},
    {EaseType::easeOutBounce, engine::Ease::out_bounce},
    {EaseType::easeInOutBounce, engine::Ease::in_out_bounce},
    {EaseType::easeInBack, engine::Ease::in_back},
    {EaseType::easeOutBack, engine::Ease::out_back},
    {EaseType::easeInOutBack, engine::Ease::in_out_back},
    {EaseType::easeInElastic, engine::Ease::in_elastic},
    {EaseType::easeOutElastic, engine::Ease::out_elastic},
    {EaseType::easeInOutElastic, engine::Ease::in_out_elastic},
    {EaseType::punch, engine::Ease::punch},
};

constexpr bool same_order() {
  if (std::size(same_curve) != engine::ease_count) return false;
  for (std::size_t i = 0; i < std::size(same_curve); ++i) {
    if (static_cast<std::size_t>(same_curve[i].first) != i) return false;
    if (EaseTypeCurve(same_curve[i].first) != same_curve[i].second) return false;
  }
  return true;
}
static_assert(same_order(), "EaseType and engine::Ease must list the same curves in the same order");

// One tween on `go`; a handle that reads as none does nothing (observers still see the request).
void start(const char* caller, TweenExtensions::GO go, TweenKind kind, TweenOp op, bool from, engine::Vec3 v,
           float time, float delay, std::optional<engine::Ease> ease) {
  engine::World& world = engine::World::current();
  world.system<engine::TweenSystem>().request({go.id(), kind, op, from, v, time, delay, ease, caller});
}

// The curve of a wrapper that takes one: punch is no curve for them.
engine::Ease curve(EaseType type) {
  assert(type != EaseType::punch && "punch is not a curve for this wrapper; use PunchScale");
  return EaseTypeCurve(type);
}

}  // namespace

// The engine's curves carry the game's names; they end in a null character, as string literals do.
const char* EaseTypeName(EaseType type) {
  assert(static_cast<std::size_t>(type) < std::size(same_curve) && "not an EaseType value");
  return engine::ease_name(EaseTypeCurve(type)).data();
}

void TweenExtensions::MoveTo(GO go, Vec3 position, float time, float delay, EaseType easeType) {
  start("MoveTo", go, TweenKind::move, TweenOp::to, false, position, time, delay, curve(easeType));
}

void TweenExtensions::MoveFrom(GO go, Vec3 position, float time, float delay, EaseType easeType) {
  start("MoveFrom", go, TweenKind::move, TweenOp::to, true, position, time, delay, curve(easeType));
}

void TweenExtensions::RotateTo(GO go, Vec3 rotation, float time, float delay, EaseType easeType) {
  start("RotateTo", go, TweenKind::rotate, TweenOp::to, false, rotation, time, delay, curve(easeType));
}

void TweenExtensions::RotateFrom(GO go, Vec3 rotation, float time, float delay, EaseType easeType) {
  start("RotateFrom", go, TweenKind::rotate, TweenOp::to, true, rotation, time, delay, curve(easeType));
}

void TweenExtensions::RotateAdd(GO go, Vec3 amount, float time, float delay, EaseType easeType) {
  start("RotateAdd", go, TweenKind::rotate, TweenOp::add, false, amount, time, delay, curve(easeType));
}

void TweenExtensions::ScaleTo(GO go, Vec3 scale, float time, float delay, EaseType easeType) {
  start("ScaleTo", go, TweenKind::scale, TweenOp::to, false, scale, time, delay, curve(easeType));
}

void TweenExtensions::ScaleFrom(GO go, Vec3 scale, float time, float delay, EaseType easeType) {
  start("ScaleFrom", go, TweenKind::scale, TweenOp::to, true, scale, time, delay, curve(easeType));
}

// No curve argument: the facility runs it on easeOutExpo, and it differs from every ScaleFrom that
// names a curve, easeOutExpo included.
void TweenExtensions::ScaleFrom(GO go, Vec3 scale, float time, float delay) {
  start("ScaleFrom", go, TweenKind::scale, TweenOp::to, true, scale, time, delay, std::nullopt);
}

void TweenExtensions::PunchScale(GO go, Vec3 amount, float time, float delay) {
  start("PunchScale", go, TweenKind::punch, TweenOp::to, false, amount, time, delay, std::nullopt);
}

void TweenExtensions::ShakeScale(GO go, Vec3 amount, float time, float delay) {
  start("ShakeScale", go, TweenKind::shake, TweenOp::to, false, amount, time, delay, std::nullopt);
}
