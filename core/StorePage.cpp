/*
 * Looks the settings up through the current world on each call.
 */
#include "core/StorePage.h"

#include "engine/scene/world.h"

StorePage& StorePage::current() { return engine::World::current().per_run<StorePage>(); }
