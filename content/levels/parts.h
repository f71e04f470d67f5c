#pragma once
// The parts level templates are made of. Fruits and bombs are made here and only here, so that
// what a fruit or a bomb is (its behaviour, collider and look) is filled in in one place.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "levels/step_table.h"

namespace engine {
class GameObject;
}
class LevelScript;

/// The size of a platform bar (width, height), for its picture (content/platforms.h). Platforms
/// have no collider: they take no part in contacts.
struct PlatformPart : engine::Component {
  explicit PlatformPart(engine::Vec2 s) : size(s) {}
  engine::Vec2 size;
};

/// Makes `root` the root of level N's template: tagged "level", carrying the script Level_N.
/// Level N must be built.
LevelScript& level_root(engine::GameObject& root, int number);

/// A plain object (a pivot or group) under `parent` at local position `pos`, tagged "level".
engine::GameObject& make_group(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                               double rot_deg = 0);
/// A platform bar of `size` (width, height) under `parent`, tagged "level", drawn as a plank.
engine::GameObject& make_platform(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                  engine::Vec2 size, double rot_deg = 0);
/// A fruit (tag "fruit", a trigger circle, the behaviour `orange`) under `parent` at local position `pos`.
engine::GameObject& make_fruit(engine::GameObject& parent, engine::Vec2 pos,
                               const std::string& name = "orange");
/// A bomb (tag "level", a trigger circle, the behaviour `bomb`, a "wrongway" zone around it) under
/// `parent` at local position `pos`.
engine::GameObject& make_bomb(engine::GameObject& parent, engine::Vec2 pos, const std::string& name = "bomb");

/// A pivot named `name` at `pos` that sways as a fruit does (the fruit's behaviour, with no tag and
/// no collider), for a fruit hung from it off the pivot's point. A companion that was a fruit keeps
/// its motion this way: hang the fruit after the level's other targets are made, so that its own
/// sway draws its random number after theirs.
engine::GameObject& make_swaying_pivot(engine::GameObject& parent, const std::string& name, engine::Vec2 pos);

/// A platform bar of `width` with fruits standing on it at the local x positions `fruits` and bombs
/// at `bombs`.
engine::GameObject& make_bar(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                             float width, std::initializer_list<float> fruits,
                             std::initializer_list<float> bombs = {}, double rot_deg = 0);
/// What a bar carries: its width, and the local x of the fruits and bombs standing on it.
struct BarLoad {
  float width;
  std::initializer_list<float> fruits, bombs = {};
};
/// make_bar with its load given as one value.
engine::GameObject& make_bar(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                             const BarLoad& load);

bool is_fruit(const engine::GameObject& object);
bool is_bomb(const engine::GameObject& object);
/// Sets the level script's reference field `field` to `object` (named after the field).
void set_reference(LevelScript& script, const char* field, engine::GameObject& object);
/// Sets one reference field per object, each field named as its object is.
void set_references(LevelScript& script, std::initializer_list<engine::GameObject*> objects);

/// A point of a family's layout (levels/families/) as a local position. A recorded start position
/// is no place: passing one is a bug.
engine::Vec2 layout_point(steps::Point p);
/// Fruits named `names` under `parent`, one on each point of `layout` in order, each set as the
/// script's reference of its name.
void make_fruits(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                 const steps::Layout& layout);
/// Bombs, as make_fruits.
void make_bombs(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                const steps::Layout& layout);
/// Bars named `names` under `parent`, one on each point of `layout` in order, each with its load
/// from `loads` (one per name) and set as the script's reference of its name. Returns the bars.
std::vector<engine::GameObject*> make_bars(engine::GameObject& parent, LevelScript& script,
                                           const steps::Names& names, const steps::Layout& layout,
                                           const std::vector<BarLoad>& loads);
/// A fruit or a bomb.
enum class Target { fruit, bomb };
/// As make_fruits, each object a fruit or a bomb as `kinds` says (one per name).
void make_targets(engine::GameObject& parent, LevelScript& script, const steps::Names& names,
                  const steps::Layout& layout, std::initializer_list<Target> kinds);
