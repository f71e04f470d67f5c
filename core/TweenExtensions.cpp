#include "core/TweenExtensions.h"

#include <array>
#include <cassert>

#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace {

using engine::TweenKind;
using engine::TweenOp;

constexpr std::array<const char*, 33> ease_names{
    "easeInQuad",     "easeOutQuad",   "easeInOutQuad",   "easeInCubic",   "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",  "easeInOutQuart",  "easeInQuint",   "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",   "easeInOutSine",   "easeInExpo",    "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",   "easeInOutCirc",   "linear",        "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce", "easeInBack",    "easeOutBack",   "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

// One tween on `go`; a handle that reads as none does nothing (observers still see the request).
void start(const char* caller, TweenExtensions::GO go, TweenKind kind, TweenOp op, bool from, engine::Vec3 v,
           float time, float delay, const char* ease) {
  engine::World& world = engine::World::current();
  world.system<engine::TweenSystem>().request(
      {go.id(), kind, op, from, v, time, delay, ease ? std::string_view(ease) : std::string_view(), caller});
}

// The curve of a wrapper that takes one: punch is no curve for them.
const char* curve(EaseType type) {
  assert(type != EaseType::punch && "punch is not a curve for this wrapper; use PunchScale");
  return EaseTypeName(type);
}

}  // namespace

const char* EaseTypeName(EaseType type) {
  const auto i = static_cast<std::size_t>(type);
  assert(i < ease_names.size() && "not an EaseType value");
  return i < ease_names.size() ? ease_names[i] : "";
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
  start("ScaleFrom", go, TweenKind::scale, TweenOp::to, true, scale, time, delay, nullptr);
}

void TweenExtensions::PunchScale(GO go, Vec3 amount, float time, float delay) {
  start("PunchScale", go, TweenKind::punch, TweenOp::to, false, amount, time, delay, nullptr);
}

void TweenExtensions::ShakeScale(GO go, Vec3 amount, float time, float delay) {
  start("ShakeScale", go, TweenKind::shake, TweenOp::to, false, amount, time, delay, nullptr);
}
