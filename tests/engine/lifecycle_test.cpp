/*
 * Pins down when the hooks of a behaviour run and when objects come and go, by comparing a journal
 * of hook calls with the exact sequence expected. Probes append to the journal as the world steps,
 * so one list shows both the order across objects and the frame of each call. Changes made between
 * steps carry the number of the last frame run, which is 0 before the first. Further tests cover
 * handles, delayed destruction, scene unloading and the composing of transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/scene/world.h"

namespace {

using engine::GameObject;
using engine::World;

// Writes every hook it receives into a shared journal, tagged with its name and the frame.
struct Journal {
  std::vector<std::string> lines;
};

struct Probe : engine::Behaviour {
  Probe(Journal& j, std::string l) : journal(&j), label(std::move(l)) {}
  Journal* journal;
  std::string label;
  // Gives entries such as "a.update@2". The frame is read from the current world, so a hook can
  // only be noted while there is one.
  void note(const char* hook) {
    journal->lines.push_back(label + "." + hook + "@" + std::to_string(World::current().clock().frame()));
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void on_destroy() override { note("destroy"); }
};

// On a live object, add_component runs awake and on_enable inside the call.
Probe& probe(GameObject& g, Journal& j, std::string label) {
  return g.add_component<Probe>(j, std::move(label));
}

// Instantiates a template from inside update(), once.
struct Spawner : engine::Behaviour {
  Journal* journal = nullptr;
  const engine::Template* tmpl = nullptr;
  // Without this flag the second frame would instantiate another child and add its awake and
  // enable to the journal.
  bool done = false;
  void update() override {
    if (done) return;
    done = true;
    World::current().instantiate(*tmpl);
  }
};

TEST(Lifecycle, OrderOfHooksOverAnObjectsLife) {
  Journal j;
  {
    // The inner block ends the world before the journal is compared, so a hook fired by its
    // teardown would show as an extra entry.
    World world;
    // Components added through a template: nothing fires until the whole tree is built.
    engine::Template t{"thing", [&j](GameObject& root) {
                         root.add_component<Probe>(j, "a");
                         GameObject& part = root.world().create_object("part", &root);
                         part.add_component<Probe>(j, "b");
                         EXPECT_TRUE(j.lines.empty()) << "no hook may run while a template builds";
                       }};
    GameObject& g = world.instantiate(t);
    world.step_frames(2);
    // Both switches act at once, still in frame 2, and turning the object on again does not bring
    // a second start.
    g.set_active(false);
    g.set_active(true);
    world.destroy(g);
    EXPECT_EQ(j.lines.back(), "b.enable@2") << "destruction is deferred to the end of the frame";
    // The doomed object still gets its update and late update in frame 3 before it is disabled and
    // destroyed.
    world.step_frame();
  }
  // Awake and enable run as a pair for each component, whereas start, update and late update each
  // go through both probes before the next phase begins.
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{
                "a.awake@0",   "a.enable@0", "b.awake@0",   "b.enable@0",  "a.start@1",   "b.start@1",
                "a.update@1",  "b.update@1", "a.late@1",    "b.late@1",    "a.update@2",  "b.update@2",
                "a.late@2",    "b.late@2",   "a.disable@2", "b.disable@2", "a.enable@2",  "b.enable@2",
                "a.update@3",  "b.update@3", "a.late@3",    "b.late@3",    "a.disable@3", "b.disable@3",
                "a.destroy@3", "b.destroy@3"}));
}

TEST(Lifecycle, ObjectInstantiatedDuringAFrameStartsInTheNextFrame) {
  Journal j;
  World world;
  engine::Template child{"child", [&j](GameObject& root) { probe(root, j, "c"); }};
  auto& s = world.create_object("spawner").add_component<Spawner>();
  s.tmpl = &child;
  // Frame 1 spawns the child, which only awakes and is enabled; frame 2 gives it start, update and
  // late update.
  world.step_frames(2);
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"c.awake@1", "c.enable@1", "c.start@2", "c.update@2", "c.late@2"}));
}

TEST(Lifecycle, HiddenParentHidesChildrenAndTheirHooks) {
  Journal j;
  World world;
  GameObject& parent = world.create_object("parent");
  GameObject& child = world.create_object("child", &parent);
  probe(child, j, "c");
  parent.set_active(false);
  EXPECT_TRUE(child.active_self());
  EXPECT_FALSE(child.active_in_hierarchy());
  world.step_frame();
  // The child is already hidden through its parent, so clearing its own flag must not send a
  // second disable.
  child.set_active(false);
  parent.set_active(true);  // the child stays hidden by its own flag
  world.step_frame();
  // No start appears, because the probe was disabled before the first frame ran.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.awake@0", "c.enable@0", "c.disable@0"}));
  EXPECT_TRUE(world.find_with_tag("Untagged").size() == 1u) << "find sees shown objects only";
}

TEST(Lifecycle, DestroyedObjectIsFoundUntilTheFrameEndsThenItsHandleReadsNone) {
  World world;
  GameObject& fruit = world.create_object("fruit");
  fruit.set_tag("fruit");
  GameObject& piece = world.create_object("piece", &fruit);
  engine::ObjectRef ref = fruit, child_ref = piece;
  world.destroy(fruit);
  EXPECT_EQ(world.find_with_tag("fruit").size(), 1u);
  EXPECT_TRUE(ref);
  world.step_frame();
  EXPECT_TRUE(world.find_with_tag("fruit").empty());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child_ref) << "children go with their parent";
  // The slot is reused with a new generation: the old handle never names the newcomer.
  GameObject& a = world.create_object("a");
  // Two slots were freed, by the fruit and its piece, and either newcomer may take the fruit's, so
  // both are made and compared.
  GameObject& b = world.create_object("b");
  EXPECT_TRUE(a.id().index == ref.id().index || b.id().index == ref.id().index);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child_ref);
}

TEST(Lifecycle, DestroyAfterSecondsOfGameTime) {
  World world;
  GameObject& g = world.create_object("temp");
  engine::ObjectRef ref = g;
  world.destroy(g, 0.1);
  // Five frames are 5/60 s, about 0.083 s, still short of the delay.
  world.step_frames(5);
  EXPECT_TRUE(ref);
  world.step_frame();  // 6/60 s = 0.1 s
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, UnloadSceneKeepsObjectsMarkedToSurvive) {
  World world;
  GameObject& keep = world.create_object("keep");
  keep.set_survives_scene_loads(true);
  engine::ObjectRef kept = keep, gone = world.create_object("gone");
  world.unload_scene();
  // The handles are read a frame later, so the test holds whether unloading removes objects at
  // once or at the end of the frame.
  world.step_frame();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

TEST(Transform, WorldValuesComposeThroughParents) {
  World world;
  GameObject& hub = world.create_object("hub");
  hub.transform().set_position({1, 2, 0});
  hub.transform().set_rotation(90);
  GameObject& sat = world.create_object("sat", &hub);
  sat.transform().set_local_position({1, 0, 0});
  // The hub's quarter turn takes the local (1, 0) to (0, 1), and adding the hub's (1, 2) gives (1,
  // 3).
  engine::Vec3 p = sat.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-6);
  EXPECT_NEAR(p.y, 3, 1e-6);
  hub.transform().rotate(-450);  // about its own axis, folded back into [0, 360)
  EXPECT_DOUBLE_EQ(hub.transform().rotation(), 0);
  sat.transform().set_rotation(-30);
  EXPECT_DOUBLE_EQ(sat.transform().rotation(), 330);
  sat.set_parent(nullptr);  // keeps its world place
  // With the hub back at 0 degrees the satellite lies at 1 + 1 = 2; had it kept its local position
  // when detached, x would be 1.
  EXPECT_NEAR(sat.transform().position().x, 2, 1e-6);
  EXPECT_DOUBLE_EQ(sat.transform().rotation(), 330);
}

}  // namespace
