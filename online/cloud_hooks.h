// Connects the cloud data layer to the hooks of the layers below: reads and atomic adds for the
// menus and tables, and the start of the layer by the persistent object. Answers that network
// threads hand over run on the application's event loop, followed by woken (the host's wake).
#pragma once

#include <functional>

#include "engine/world.h"

namespace baize {

void ConnectCloudHooks(engine::World& world, std::function<void()> woken = {});

}  // namespace baize
