#pragma once
// A template ("prefab"): a named builder that assembles an object tree under a fresh root. Scene
// content defines templates; World::instantiate makes live copies of them.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
  std::string name;
  /// Fills in the root (its components, tag, children). No behaviour hook runs while it builds:
  /// awake and on_enable run once the whole tree exists, as for an object loaded with its scene.
  std::function<void(GameObject& root)> build;
};

}  // namespace engine
