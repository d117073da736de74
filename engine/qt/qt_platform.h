// The device as Qt sees it: links to the system, network reachability and the safe area.
#pragma once

#include "engine/platform.h"

namespace baize::engine {

class QtPlatform final : public Platform {
 public:
  bool OpenUrl(const std::string& url) override;
  // Asks the system's network information when it has any; without it, assumes a network and
  // lets the request itself find out.
  bool IsReachable() const override;
  SafeArea GetSafeArea() const override { return safeArea_; }
  // The host tells it whenever the window changes.
  void SetSafeArea(const SafeArea& area) { safeArea_ = area; }

 private:
  SafeArea safeArea_;
};

}  // namespace baize::engine
