// NetworkChecker: probes one public address over and over and publishes whether the device is
// online. It keeps itself across scene changes. With no address set it sends nothing and the
// device counts as offline.
#pragma once

#include <string>

#include "engine/component.h"

namespace baize {

class NetworkChecker final : public engine::Component {
 public:
  static constexpr double kLookSeconds = 0.1;

  // address: an http(s) link; timeOut: seconds before an unanswered probe counts as offline;
  // interval: the pause after an answered probe.
  NetworkChecker(std::string address, int timeOut, int interval);

  static bool IsConnected();

 protected:
  void Start() override;

 private:
  engine::Routine Probe();

  std::string address_;
  int timeOut_;
  int interval_;
};

}  // namespace baize
