#include "online/network_checker.h"

#include <memory>

#include "engine/world.h"
#include "online/http_fetch.h"

namespace baize {

namespace {

struct NetworkStatus {
  bool isConnected = false;
};

bool& Connected() { return engine::World::Current().Singleton<NetworkStatus>().isConnected; }

// One probe; the answer lands in the shared flag, however late.
std::shared_ptr<bool> Send(const std::string& address, int timeOut) {
  auto answered = std::make_shared<bool>(false);
  HttpRequest request;
  request.url = address;
  request.timeOutSeconds = timeOut;
  request.headOnly = true;
  // Any answer from the host shows the way there is open, even a status that is not 2xx.
  HttpFetch(request, [answered](const HttpAnswer& answer) { *answered = answer.status != 0; });
  return answered;
}

}  // namespace

NetworkChecker::NetworkChecker(std::string address, int timeOut, int interval)
    : address_(std::move(address)), timeOut_(timeOut), interval_(interval) {}

bool NetworkChecker::IsConnected() { return Connected(); }

void NetworkChecker::Start() {
  Connected() = false;
  if (!address_.empty()) StartRoutine(Probe());
}

engine::Routine NetworkChecker::Probe() {
  const engine::Clock& clock = GetWorld().GetClock();
  double noted = clock.RealTime();
  std::shared_ptr<bool> answered = Send(address_, timeOut_);
  while (true) {
    co_await engine::RealSeconds(kLookSeconds);
    if (*answered) {
      Connected() = true;
      answered = Send(address_, timeOut_);
      co_await engine::RealSeconds(interval_);
      noted = clock.RealTime();
    } else if (clock.RealTime() - noted > timeOut_) {
      Connected() = false;
      answered = Send(address_, timeOut_);
      co_await engine::RealSeconds(timeOut_);
      noted = clock.RealTime();
    }
  }
}

}  // namespace baize
