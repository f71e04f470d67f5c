// `zandoro trace`: runs one level template headless and prints, as JSON Lines, what its routines
// ask for (and, with --transforms, where its objects are after every frame).
#include "app/trace.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "content/levels/level_templates.h"
#include "engine/scene/world.h"
#include "levels/level_script.h"

namespace {

// Output is gathered in one buffer and written in large pieces: a trace with transforms has
// hundreds of thousands of lines.
class Out {
 public:
  explicit Out(TraceSink& sink) : sink_(sink) {}
  // The rest of the buffer goes out here, so the sink must outlive this object.
  ~Out() { flush(); }
  Out& raw(std::string_view s) {
    buf_.append(s);
    // Checked after appending, so a piece can exceed 65536 bytes and can end in the middle of a
    // line.
    if (buf_.size() > (1u << 16)) flush();
    return *this;
  }
  /// The shortest decimal that reads back to the same 32-bit float; -0 stays -0.
  Out& num(float v) {
    // The shortest form of a float fits easily in 32 characters, so the conversion has no failure
    // to check.
    char b[32];
    auto r = std::to_chars(b, b + sizeof b, v);
    return raw(std::string_view(b, static_cast<std::size_t>(r.ptr - b)));
  }
  Out& integer(long long v) { return raw(std::to_string(v)); }
  Out& str(std::string_view s) {
    buf_.push_back('"');
    for (char c : s) {
      if (c == '"' || c == '\\') buf_.push_back('\\');
      buf_.push_back(c);
    }
    buf_.push_back('"');
    return *this;
  }
  Out& vec(engine::Vec3 v) { return raw("[").num(v.x).raw(",").num(v.y).raw(",").num(v.z).raw("]"); }
  /// A world angle in degrees in [0, 360): a double just below 360 must not print as 360.
  Out& angle(double deg) {
    // The rounding to float is what can reach 360: 359.99999999 becomes 360.0f and is printed as
    // 0.
    float f = static_cast<float>(deg);
    if (f >= 360.0f) f = 0.0f;
    return num(f);
  }
  void flush() {
    if (!buf_.empty()) sink_.write(buf_);
    buf_.clear();
  }

 private:
  TraceSink& sink_;
  std::string buf_;
};

// Writes one JSON object per line. The level reports its start, tweens and waits through the
// LevelTrace interface, while the frame loop in write_trace calls transforms itself. The output
// buffer and the options are held by reference and must outlive this object.
class JsonTrace : public LevelTrace {
 public:
  JsonTrace(Out& out, const TraceOptions& o) : out_(out), options_(o) {}

  void started(const LevelScript& level) override {
    out_.raw("{\"level\":").integer(level.number());
    out_.raw(",\"draw\":").str(options_.draw_high ? "high" : "low");
    out_.raw(",\"v\":").num(drawn_v());
    out_.raw(",\"routines\":[");
    // Empty before the first item and a comma after it, so an empty list stays valid JSON; it is
    // reset for each list.
    const char* sep = "";
    for (const RoutineTable* r : level.running_routines()) {
      out_.raw(sep).str(r->name);
      sep = ",";
    }
    out_.raw("],\"start_positions\":{");
    sep = "";
    // Movers are numbered from 1, so `recorded` is both their count and the last number.
    for (int k = 1; k <= level.definition().recorded; ++k) {
      out_.raw(sep).str("mover" + std::to_string(k)).raw(":").vec(level.start_position(k));
      sep = ",";
    }
    out_.raw("},\"objects\":{");
    sep = "";
    for (const LevelScript::NamedRef& r : level.references()) {
      engine::GameObject* g = r.ref->get();
      // A reference that points at no object is left out of the header instead of being printed as
      // null.
      if (!g) continue;
      out_.raw(sep).str(r.name).raw(":{\"parent\":");
      if (const char* p = referenced_parent(level, *g)) {
        out_.str(p);
      } else {
        out_.raw("null");
      }
      out_.raw(",\"pos\":")
          .vec(g->transform().position())
          .raw(",\"rot\":")
          .angle(g->transform().rotation())
          .raw("}");
      sep = ",";
    }
    out_.raw("}}\n");
  }

  void requested(const LevelScript&, const RoutineTable& routine, const steps::Tween& t,
                 engine::Vec3 v) override {
    head(routine);
    out_.raw(",\"call\":").str(steps::call_name(t.call)).raw(",\"object\":").str(t.object);
    out_.raw(",\"vector\":").vec(v).raw(",\"time\":").num(t.time.value).raw(",\"delay\":").num(t.delay.value);
    out_.raw(",\"ease\":").str(EaseTypeName(t.ease)).raw("}\n");
  }

  void waits(const LevelScript&, const RoutineTable& routine, float seconds) override {
    head(routine);
    out_.raw(",\"wait\":").num(seconds).raw("}\n");
  }

  void transforms(const LevelScript& level) {
    for (const LevelScript::NamedRef& r : level.references()) {
      engine::GameObject* g = r.ref->get();
      // Checked again after each frame, because an object named in the header may be gone by now;
      // its lines then simply stop.
      if (!g) continue;
      frame_and_time();
      out_.raw(",\"object\":").str(r.name).raw(",\"pos\":").vec(g->transform().position());
      out_.raw(",\"rot\":").angle(g->transform().rotation()).raw("}\n");
    }
  }

  // Both the header's "v" and the world's scripted random value come from here, so the trace
  // states the draw that the level really gets.
  float drawn_v() const { return options_.draw_high ? 0.75f : 0.25f; }

 private:
  // Leaves the JSON object open: the caller adds its own fields and the closing brace.
  void frame_and_time() {
    const engine::World& w = engine::World::current();
    out_.raw("{\"frame\":").integer(static_cast<long long>(w.clock().frame()));
    out_.raw(",\"t\":").num(static_cast<float>(w.time()));
  }
  void head(const RoutineTable& routine) {
    frame_and_time();
    out_.raw(",\"routine\":").str(routine.name);
  }
  // The nearest ancestor of `g` that the script references too.
  static const char* referenced_parent(const LevelScript& level, const engine::GameObject& g) {
    // Starts at the parent, so an object is not reported as its own parent. Ancestors without a
    // reference are passed over: for A over X over B with only A and B referenced, B's parent is
    // A. Null means that no ancestor is referenced.
    for (const engine::GameObject* p = g.parent(); p; p = p->parent()) {
      for (const LevelScript::NamedRef& r : level.references()) {
        if (r.ref->get() == p) return r.name.c_str();
      }
    }
    return nullptr;
  }

  Out& out_;
  const TraceOptions& options_;
};

class StdoutSink : public TraceSink {
 public:
  void write(std::string_view bytes) override { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }
};

}  // namespace

int run_trace(const TraceOptions& options) {
  StdoutSink out;
  return write_trace(options, out);
}

int write_trace(const TraceOptions& options, TraceSink& sink) {
  // A number outside the level range and a level without a template are told apart by their
  // messages, but both return 2.
  if (!is_level_number(options.level)) {
    std::fprintf(stderr, "zandoro trace: there is no level %d (levels are 1 to 301, 398 and 399)\n",
                 options.level);
    return 2;
  }
  std::optional<engine::Template> tmpl = level_template(options.level);
  if (!tmpl) {
    std::fprintf(stderr, "zandoro trace: level %d is not built yet\n", options.level);
    return 2;
  }
  engine::World world(1.0 / 60.0);
  // Declared before the trace that writes through it; its destructor sends the last piece to the
  // sink when the function returns.
  Out out(sink);
  JsonTrace trace(out, options);
  // Set before the template is instantiated, so that a draw made while the level is being created
  // already gets this value.
  world.random().script(trace.drawn_v());
  engine::GameObject& root = world.instantiate(*tmpl);
  LevelScript* level = root.get_component<LevelScript>();
  if (!level) {
    std::fprintf(stderr, "zandoro trace: the template of level %d carries no level script\n", options.level);
    return 2;
  }
  // Attached before the first frame is stepped, or the requests made in that frame would be
  // missing from the trace.
  level->set_trace(&trace);
  const double end = options.seconds;
  while (!engine::time_reached(world.time(), end)) {
    world.step_frame();
    // Comes after the step, so the lines show where the frame left the objects.
    if (options.transforms) trace.transforms(*level);
  }
  return 0;
}
