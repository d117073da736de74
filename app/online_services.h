// Connects the online layer's services to the hooks of the layers below it: analytics, the ad
// orchestration of the open scene, the rate prompt, the picture fetcher and the network check.
// A hook that is already connected (a test's fake) is left as it is.
#pragma once

#include <string>

namespace baize::engine {
class Node;
class World;
}  // namespace baize::engine

namespace baize::app {

// The public address the network check probes; empty: no probe, the device counts as offline.
inline constexpr const char* kNetworkProbeAddress = "";
inline constexpr int kNetworkProbeTimeOut = 5;
inline constexpr int kNetworkProbeInterval = 30;

void ConnectOnlineServices(engine::World& world);
// What every table's scene holds of the online layer: its ad orchestration.
void AddOnlineServices(engine::Node& root);

}  // namespace baize::app
