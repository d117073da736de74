// Connects the cloud data layer to the hooks of the layers below: reads and atomic adds for the
// menus and tables, and the start of the layer by the persistent object.
#pragma once

#include "engine/world.h"

namespace baize {

void ConnectCloudHooks(engine::World& world);

}  // namespace baize
