#include "content/game_over_cause.h"

#include "core/respawner.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

void GameOverCause::mark(engine::World& world, bool bomb) {
  // Found through the controller, which holds the card: a hidden card is not found by its type.
  const respawner* r = world.find_first_of_type<respawner>();
  engine::GameObject* card = r ? r->GameOverPannel.get() : nullptr;
  if (GameOverCause* cause = card ? card->get_component<GameOverCause>() : nullptr) cause->bomb_ = bomb;
}

void GameOverCause::on_enable() {
  if (bomb_face) bomb_face->set_active(bomb_);
  if (miss_face) miss_face->set_active(!bomb_);
}

void GameOverCauseMark::awake() { GameOverCause::mark(world(), bomb_); }

}  // namespace content
