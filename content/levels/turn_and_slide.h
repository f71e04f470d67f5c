#pragma once
// The objects of the turn-and-slide levels, shared by their templates. They stand where their
// family's layouts (levels/families/turn_and_slide.h) put them at the end of a cycle: the rows on
// rows_outer_left, the companions on companions_meet.

#include "content/levels/parts.h"
#include "levels/families/turn_and_slide.h"

namespace engine {
class GameObject;
}

namespace turn_and_slide {

/// The spinner and companions: `moverMain`, a bar about companions_meet with the load `spinner`,
/// and its companions `mover1` and `mover2` waiting at its centre, made in that order: the one
/// numbered `pivot` (1 or 2) a pivot with a fruit hung `fruit_x` beside it, the other a bomb. The
/// fruit is hung last (see make_swaying_pivot).
void make_spinner_and_companions(engine::GameObject& root, LevelScript& script, const BarLoad& spinner,
                                 int pivot, float fruit_x);

}  // namespace turn_and_slide
