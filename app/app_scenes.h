// Every scene of the app: the start scene and each registered game's.
#pragma once

namespace baize::engine {
class World;
}

namespace baize::app {

void RegisterAppScenes(engine::World& world);

}  // namespace baize::app
