#pragma once
// A behaviour of the scene that does nothing (it has no fields and no operations).

#include "engine/behaviour.h"

class ScreenshotManager : public engine::Behaviour {};
