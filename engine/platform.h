// What the device offers besides drawing: links, reachability and the safe area.
#pragma once

#include <functional>
#include <string>

namespace baize::engine {

// Insets from the canvas edges, in canvas units, that the system's bars and notches cover.
struct SafeArea {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Hands a link to the system (browser, mail). Returns false when nothing could take it.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Whether a network is there at all, answered at once.
  virtual bool IsReachable() const = 0;
  virtual SafeArea GetSafeArea() const = 0;
};

// For tests and the headless driver: records links, reachability as set.
class HeadlessPlatform final : public Platform {
 public:
  bool OpenUrl(const std::string& url) override {
    lastUrl = url;
    return true;
  }
  bool IsReachable() const override { return reachable; }
  SafeArea GetSafeArea() const override { return safeArea; }

  std::string lastUrl;
  bool reachable = false;
  SafeArea safeArea;
};

}  // namespace baize::engine
