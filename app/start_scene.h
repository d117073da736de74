// The scene the collection opens on: the felt, the top bar and the dock.
#pragma once

namespace baize::engine {
class World;
}

namespace baize::app {

inline constexpr const char* kStartScene = "Start";

void RegisterStartScene(engine::World& world);

}  // namespace baize::app
