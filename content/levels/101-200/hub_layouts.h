#pragma once
// The layout most hub-and-satellite templates of levels 131 to 185 share.

#include <initializer_list>

namespace engine {
class GameObject;
}
class LevelScript;

/// A hub bar about (0, 1.6) with a bomb at each end, and three or four satellites around it, each
/// a short bar carrying fruit: three stand two above at the sides and one below, four on the
/// corners of the rectangle x = +-1.2, y = 0.4 and 2.8. Sets the script's references to them.
void make_hub_with_satellites(LevelScript& script, engine::GameObject& root, const char* hub,
                              std::initializer_list<const char*> satellites);
