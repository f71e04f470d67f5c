#pragma once
// The sixteen blade templates, in shop order (blade 1 first). Each root carries the tag "knife".

#include <vector>

#include "engine/scene/template.h"

namespace content {

std::vector<engine::Template> blade_templates();

}  // namespace content
