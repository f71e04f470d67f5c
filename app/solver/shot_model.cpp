#include "app/solver/shot_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/script_player.h"
#include "content/blades.h"
#include "engine/physics/physics.h"

namespace {

// Distance from q to the segment a..b.
float segment_distance(engine::Vec2 q, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a, aq = q - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? (aq.x * ab.x + aq.y * ab.y) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (aq - ab * t).length();
}

}  // namespace

FlightModel FlightModel::of_game() {
  // knife::on_release pushes with 1750 for one fixed step; the engine turns that into the speed
  // 1750 x step / mass at the step's start.
  constexpr double launch_force = 1750;
  const double speed = launch_force * engine::Physics::fixed_step / content::blade_mass;
  FlightModel m{};
  m.travel_per_step = static_cast<float>(speed * engine::Physics::fixed_step);
  m.half_length = 0.5f * (content::blade_capsule_length - content::blade_capsule_width);
  // Box2D gives the capsule's middle box a skin of 0.01 (its polygon radius) that its end circles
  // lack: half of it is taken here, the margin covers the rest.
  m.radius = 0.5f * content::blade_capsule_width + 0.005f;
  return m;
}

engine::Vec2 FlightModel::pull_for(double aim_deg) {
  const double a = aim_deg * std::numbers::pi / 180.0;
  auto round4 = [](double v) { return static_cast<float>(std::round(v * 1e4) / 1e4); };
  return {round4(-pull_length * std::cos(a)), round4(-pull_length * std::sin(a))};
}

void FlightModel::release_line(engine::Vec2 pull, engine::Vec2& start, engine::Vec2& direction) {
  // As ScriptPlayer drags: the blade follows the finger's point of the frame before the release.
  const float f = static_cast<float>(pull_frames - 1) / static_cast<float>(pull_frames);
  const engine::Vec2 rest = ScriptPlayer::blade_rest.xy();
  start = rest + engine::Vec2{pull.x * f, pull.y * f};
  const engine::Vec2 d = rest - start;
  const float len = d.length();
  direction = len > 1e-5f ? d * (1.0f / len) : engine::Vec2{};
}

ShotOutcome predict(const TargetTracks& tracks, const Shot& shot, const FlightModel& model) {
  engine::Vec2 start, dir;
  FlightModel::release_line(FlightModel::pull_for(shot.aim_deg), start, dir);
  return predict(tracks, shot.release_frame, start, dir, model, tracks.reach_from(start));
}

ShotOutcome predict(const TargetTracks& tracks, std::uint64_t release_frame, engine::Vec2 start,
                    engine::Vec2 dir, const FlightModel& model, float reach) {
  ShotOutcome out;
  TargetMask gone = 0;
  const std::size_t n = tracks.targets.size();
  const float far = reach + model.radius + model.margin + model.half_length;
  int step = 0;
  for (std::uint64_t f = release_frame + 1; f <= release_frame + FlightModel::decision_frames; ++f) {
    if (f >= tracks.end_frame) break;
    if (!tracks.stepped(f)) continue;
    const float from = static_cast<float>(step) * model.travel_per_step - model.half_length;
    const float to = static_cast<float>(step + 1) * model.travel_per_step + model.half_length;
    ++step;
    if (from > far) break;  // past every target
    const engine::Vec2 a = start + dir * from, b = start + dir * to;
    TargetMask burst = 0;
    for (std::size_t t = 0; t < n; ++t) {
      const TargetMask bit = TargetMask{1} << t;
      if (gone & bit) continue;
      const engine::Vec2 q = tracks.at(f - 1, t);
      if (std::isnan(q.x)) continue;
      const float d = segment_distance(q, a, b) - tracks.targets[t].radius - model.radius;
      if (d < model.margin) out.maybe |= bit;
      if (d < -model.margin) {
        out.sure |= bit;
        if (tracks.targets[t].fruit) burst |= tracks.targets[t].with;
      }
    }
    gone |= burst;
  }
  return out;
}
