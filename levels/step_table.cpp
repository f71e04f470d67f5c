/*
 * Builds step tables from rows and derives new tables from existing ones. Rows are flattened into
 * the tweens of a step, steps are gathered into a run whose labels are checked, and the derived
 * forms take a run by value, change its tweens and hand it back, so a shared block stays as
 * written. Malformed tables abort during construction. Object names remain plain strings here;
 * they are tied to a level's references later.
 */
#include "levels/step_table.h"

#include <cassert>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace steps {

const char* call_name(Call c) {
  switch (c) {
    case Call::RotateAdd: return "RotateAdd";
    case Call::MoveTo: return "MoveTo";
    case Call::MoveFrom: return "MoveFrom";
  }
  return "?";
}

namespace {

// A table does not know which level it belongs to, so the message can only quote the faulty label
// or row.
[[noreturn]] void bad_table(const std::string& what) {
  std::fprintf(stderr, "level step table: %s\n", what.c_str());
  std::abort();
}

Tween make(Call call, std::string object, Seconds time, Seconds delay, EaseType ease) {
  // The angle, point and slot keep their defaults; the row functions below fill in the one their
  // call uses.
  Tween t;
  t.call = call;
  t.object = std::move(object);
  t.time = time;
  t.delay = delay;
  t.ease = ease;
  return t;
}

}  // namespace

Row turn(const Names& objects, Angle angle, Seconds time, Seconds delay, EaseType ease) {
  Row row;
  for (const std::string& o : objects.list) {
    row.push_back(make(Call::RotateAdd, o, time, delay, ease));
    row.back().angle = angle;
  }
  return row;
}

Row move_to(const Names& objects, const Layout& targets, Seconds time, Seconds delay, EaseType ease) {
  // Objects and targets are matched by position, so the lists must be equally long.
  if (objects.list.size() != targets.size()) {
    bad_table("a move row of " + std::to_string(objects.list.size()) + " objects lists " +
              std::to_string(targets.size()) + " targets (first object " + objects.list.front() + ")");
  }
  Row row;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    row.push_back(make(Call::MoveTo, objects.list[i], time, delay, ease));
    row.back().point = targets[i];
  }
  return row;
}

Row move_to(const char* object, Point target, Seconds time, Seconds delay, EaseType ease) {
  return move_to(Names(object), Layout{target}, time, delay, ease);
}

Row fly_in(const Names& objects, Point from, Seconds time, Seconds delay, EaseType ease) {
  Row row;
  for (const std::string& o : objects.list) {
    row.push_back(make(Call::MoveFrom, o, time, delay, ease));
    row.back().point = from;
  }
  return row;
}

Row form(std::initializer_list<Row> rows) {
  Row all;
  // Each tween carries its own time, delay and ease, so rows with different timings can be joined
  // without losing them.
  for (const Row& r : rows) all.insert(all.end(), r.begin(), r.end());
  return all;
}

// "C12" or "O1", optionally followed by " x3" (or the multiplication sign) for a repeat.
Step::Step(std::string_view lbl, std::initializer_list<Row> rows, Seconds w) : label(lbl), wait(w) {
  for (const Row& r : rows) tweens.insert(tweens.end(), r.begin(), r.end());
  parse_label();
}

// The repeat is not taken over from the other step: a step labelled "C6" that copies "C2 x3" runs
// once, because only its own label sets the repeat.
Step::Step(std::string_view lbl, const Step& same) : label(lbl), tweens(same.tweens), wait(same.wait) {
  parse_label();
}

void Step::parse_label() {
  if (label.size() < 2 || (label[0] != 'C' && label[0] != 'O')) bad_table("bad step label \"" + label + "\"");
  // This searches for single bytes, so the two-byte sign is found at its first byte, and the digit
  // search that follows skips the second. In "C2 x3" the x is at index 3 and the digit at 4.
  std::size_t x = label.find_first_of("x\xC3\x97");  // 'x' or the UTF-8 of the multiplication sign
  if (x != std::string::npos) {
    std::size_t digits = label.find_first_of("0123456789", x);
    if (digits == std::string::npos) bad_table("bad repeat in step label \"" + label + "\"");
    const char* end = label.data() + label.size();
    auto r = std::from_chars(label.data() + digits, end, repeat);
    // The number must reach the end of the label, so "x3a" is refused, as are zero and values too
    // large for an int.
    if (r.ec != std::errc() || r.ptr != end || repeat < 1)
      bad_table("bad repeat in step label \"" + label + "\"");
  }
  (void)number();
}

int Step::number() const {
  int n = 0;
  const char* begin = label.data() + 1;
  // Parsing stops at the first non-digit, so "C12 x3" gives 12.
  auto r = std::from_chars(begin, label.data() + label.size(), n);
  if (r.ec != std::errc() || n < 1) bad_table("bad step number in label \"" + label + "\"");
  return n;
}

Steps::Steps(std::initializer_list<Step> steps) : steps_(steps) {
  for (std::size_t i = 1; i < steps_.size(); ++i) {
    const Step& a = steps_[i - 1];
    const Step& b = steps_[i];
    // A repeated step takes up as many numbers as it has repeats: after "C2 x3" comes C5. The
    // letter must match too, so opening and cycle steps cannot share one list. The first number is
    // free, which allows a part starting at C5 to be joined on later.
    if (a.label[0] != b.label[0] || b.number() != a.number() + a.repeat) {
      bad_table("step \"" + b.label + "\" does not follow \"" + a.label + "\"");
    }
  }
}

Steps operator+(Steps a, const Steps& b) {
  // Labels are not checked across the join, so a run may be appended to itself; C1, C2 then simply
  // appears twice.
  a.steps_.insert(a.steps_.end(), b.steps_.begin(), b.steps_.end());
  return a;
}

Steps operator*(int times, const Steps& run) {
  if (times < 1) bad_table("a run repeated " + std::to_string(times) + " times");
  Steps out;
  for (int k = 0; k < times; ++k) out = out + run;
  return out;
}

int Steps::count() const {
  int n = 0;
  for (const Step& s : steps_) n += s.repeat;
  return n;
}

namespace {
template <class F>
Steps each_tween(Steps run, F f) {
  // Visits each stored step once, however often it repeats, so a change is not applied again per
  // repeat.
  for (Step& s : run.list())
    for (Tween& t : s.tweens) f(t);
  return run;
}
}  // namespace

Steps negated(Steps run) {
  // Moves are negated as well, which has no effect because their angle is not used.
  return each_tween(std::move(run), [](Tween& t) { t.angle = -t.angle; });
}

Steps x_negated(Steps run) {
  return each_tween(std::move(run), [](Tween& t) {
    // Recorded start positions are left alone: their x here is only a filler, and the real one is
    // read when the step runs.
    if (t.call != Call::RotateAdd && t.point.start_of == 0) t.point.x = -t.point.x;
  });
}

Steps points_negated(Steps run) {
  return each_tween(std::move(run), [](Tween& t) {
    if (t.call == Call::RotateAdd || t.point.start_of != 0) return;
    t.point.x = 0.0f - t.point.x;  // 0 - 0 is +0, where -0 would print as "-0" in a trace
    t.point.y = 0.0f - t.point.y;
  });
}

Steps with_delays(Steps run, Seconds (*f)(Seconds)) {
  return each_tween(std::move(run), [f](Tween& t) { t.delay = f(t.delay); });
}

Steps with_objects(Steps run, const std::vector<std::pair<std::string, std::string>>& pairs) {
  return each_tween(std::move(run), [&pairs](Tween& t) {
    // Stops at the first match so that names can be swapped. With {a, b} and {b, a}, carrying on
    // would turn a into b and then back into a.
    for (const auto& [from, to] : pairs) {
      if (t.object == from) {
        t.object = to;
        break;
      }
    }
  });
}

Steps with_objects(Steps run, const Names& from, const Names& to) {
  assert(from.list.size() == to.list.size());
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t k = 0; k < from.list.size(); ++k) pairs.emplace_back(from.list[k], to.list[k]);
  return with_objects(std::move(run), pairs);
}

Steps with_points(Steps run, const std::vector<std::pair<Point, Point>>& pairs) {
  return each_tween(std::move(run), [&pairs](Tween& t) {
    if (t.call == Call::RotateAdd) return;
    // Points match only if x, y and start_of are exactly equal. Stopping at the first match lets a
    // ring of pairs move each point one place instead of chasing it onwards.
    for (const auto& [from, to] : pairs) {
      if (t.point == from) {
        t.point = to;
        break;
      }
    }
  });
}

Steps in_sign_order(const Steps& block, std::initializer_list<SignRun> order) {
  if (block.empty()) bad_table("a sign order needs a block of steps");
  const std::vector<Step>& list = block.list();
  const char letter = list.front().label[0];
  int next = list.front().number();
  std::vector<Step> out;
  // Writes repeat and label together, so they agree without parsing the label again. A block C5,
  // C6 in the order plus * 2, minus becomes C5 to C10.
  auto put = [&](Step s, int repeat) {
    s.repeat = repeat;
    s.label = letter + std::to_string(next) + (repeat > 1 ? " x" + std::to_string(repeat) : "");
    next += repeat;
    out.push_back(std::move(s));
  };
  const Steps flipped = negated(block);
  for (const SignRun& run : order) {
    if (run.times < 1) bad_table("a sign order runs its block " + std::to_string(run.times) + " times");
    const std::vector<Step>& signed_block = run.negated ? flipped.list() : list;
    // Only a one-step block can be folded into a repeat, since longer blocks alternate their
    // steps. The factors multiply: "C1 x2" run 3 times becomes "C1 x6", and the next step is C7.
    if (list.size() == 1) {
      put(signed_block.front(), run.times * signed_block.front().repeat);
      continue;
    }
    for (int k = 0; k < run.times; ++k)
      for (const Step& s : signed_block) put(s, s.repeat);
  }
  return Steps(std::move(out));
}

std::vector<std::pair<Point, Point>> ring_shifted(const Layout& ring, int places) {
  std::vector<std::pair<Point, Point>> pairs;
  const int n = static_cast<int>(ring.size());
  // The remainder of a negative number is negative in C++, so n is added before the second
  // remainder. For 4 corners, i = 0 and places = -1, the steps give -1, 3 and 3, the last corner.
  // An empty ring skips the loop and so never divides by zero.
  for (int i = 0; i < n; ++i)
    pairs.emplace_back(
        ring[static_cast<std::size_t>(i)], ring[static_cast<std::size_t>(((i + places) % n + n) % n)]);
  return pairs;
}

}  // namespace steps
