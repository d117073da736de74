/*
 * Turns SIGTERM and SIGINT into a callback run from the event loop, by way of a socket pair. The
 * pair is shared by the whole process, so only one object may exist at a time.
 */
#include "engine/qt/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace baize::engine {

namespace {

// A signal handler may only write to a file; the event loop reads the other end.
int selfPipe[2] = {-1, -1};

void OnSignal(int) {
  char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(selfPipe[1], &byte, 1);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  // On failure notifier_ stays null: no handler is installed and the destructor has nothing to
  // undo.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, selfPipe) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(selfPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char byte = 0;
    [[maybe_unused]] ssize_t read = ::read(selfPipe[0], &byte, 1);
    if (onSignal_) onSignal_();
  });
  // Installed last, once the pair the handler writes to exists.
  Handle(SIGTERM, OnSignal);
  Handle(SIGINT, OnSignal);
}

TerminationSignal::~TerminationSignal() {
  if (!notifier_) return;
  // Default handling returns before the sockets close, so that OnSignal no longer writes to a
  // closed descriptor.
  Handle(SIGTERM, SIG_DFL);
  Handle(SIGINT, SIG_DFL);
  notifier_.reset();
  ::close(selfPipe[0]);
  ::close(selfPipe[1]);
  selfPipe[0] = selfPipe[1] = -1;
}

}  // namespace baize::engine
