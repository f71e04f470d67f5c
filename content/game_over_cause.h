#pragma once
// What ended the try, as the game-over card names it: a bomb, or a shot that sliced nothing. The
// controller's own bomb mark is cleared as its game-over sequence begins, before the card shows, so
// the card keeps a reading of its own: the explosion of a bomb sets it, and every new blade clears
// it. A bomb explodes only under a blade in flight, and the controller places no new blade between
// a shot and the game over that the shot ends, so the reading is the one of the last shot, as the
// controller's mark was.

#include "engine/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class World;
}

namespace content {

/// On the game-over card: shows the face of the cause each time the card is shown.
class GameOverCause : public engine::Behaviour {
 public:
  /// The card's two faces (title, line and picture of each cause).
  engine::ObjectRef bomb_face, miss_face;

  /// Sets (a bomb exploded) or clears (a new blade) the reading on the card of `world`'s scene; a
  /// world without the game's screens has no card, and nothing happens.
  static void mark(engine::World& world, bool bomb);

  void on_enable() override;

 private:
  bool bomb_ = false;
};

/// On the bomb's explosion (`bomb` true) and on each blade (false): marks the card when it appears.
class GameOverCauseMark : public engine::Behaviour {
 public:
  explicit GameOverCauseMark(bool bomb) : bomb_(bomb) {}
  void awake() override;

 private:
  bool bomb_;
};

}  // namespace content
