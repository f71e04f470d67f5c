#pragma once
// Pointer and keyboard state as the game sees it during one frame. Window events and synthetic
// events from tests and tools are queued and sampled once at the start of each frame.

#include <deque>
#include <set>

#include "engine/math.h"

namespace engine {

/// Keys the game reacts to, by their letter or name.
enum class Key { O, I, P, Escape, Space, Enter, Other };

class Input {
 public:
  // --- queued events (window back end, tests, scripted runs) ---
  void push_pointer_down(Vec2 screen_px) { queue_.push_back({Event::down, screen_px, Key::Other}); }
  void push_pointer_move(Vec2 screen_px) { queue_.push_back({Event::move, screen_px, Key::Other}); }
  void push_pointer_up(Vec2 screen_px) { queue_.push_back({Event::up, screen_px, Key::Other}); }
  void push_key_down(Key key) { queue_.push_back({Event::key_down, {}, key}); }

  /// Applies the queued events to this frame's state. A press and a release queued for the same
  /// frame are split over two frames, so that no press goes unseen.
  void sample();

  // --- this frame's state ---
  Vec2 pointer() const { return pointer_; }
  bool pointer_held() const { return held_; }
  bool pointer_went_down() const { return went_down_; }
  bool pointer_went_up() const { return went_up_; }
  bool key_went_down(Key key) const { return keys_down_.count(key) != 0; }

 private:
  struct Event {
    enum Kind { down, move, up, key_down } kind;
    Vec2 pos;
    Key key;
  };
  std::deque<Event> queue_;
  Vec2 pointer_;
  bool held_ = false, went_down_ = false, went_up_ = false;
  std::set<Key> keys_down_;
};

}  // namespace engine
