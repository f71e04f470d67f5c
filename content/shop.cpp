// A first shop screen: a backdrop, a title and the way back to the start screen. The blade buttons
// come with the blades.
#include "content/shop.h"

#include "content/ui_kit.h"
#include "core/respawner.h"

namespace content {

using namespace ui;

void build_shop(GameObject& pannel) {
  gradient(pannel, "Backdrop", {0.36f, 0.20f, 0.52f, 1}, {0.10f, 0.08f, 0.26f, 1});
  text(pannel, "Title", "BLADES", {0, 330}, 60, gold);
  pill_button(pannel, "From_KnifesPannel_to_StartPannel", {0, -380}, {260, 84}, blue, "BACK", 36,
              [] { respawner::i()->From_KnifesPannel_to_StartPannel(); });
}

}  // namespace content
