/*
 * Keeps one channel per name, holding a signature and the listeners in order of registration, and
 * calls them synchronously. Add and Deliver both compare the caller's signature with the channel's
 * before touching a holder; the typed templates in the header rely on that check when they cast
 * the holder back.
 */
#include "engine/messenger.h"

#include <algorithm>

#include "engine/log.h"

namespace baize::engine {

Messenger::ListenerId Messenger::Add(std::string_view name, std::type_index signature,
                                     std::shared_ptr<HolderBase> holder, bool permanent) {
  auto it = channels_.find(std::string(name));
  if (it == channels_.end()) {
    it = channels_.emplace(std::string(name), Channel{signature, {}}).first;
  } else if (it->second.signature != signature) {
    log_.Error("bus: a listener of '" + std::string(name) + "' has another signature than the first; refused");
    // Ids start at 1, so 0 matches no listener if it is later passed to RemoveListener.
    return 0;
  }
  const ListenerId id = nextId_++;
  it->second.listeners.push_back({id, permanent, std::move(holder)});
  return id;
}

void Messenger::Deliver(std::string_view name, std::type_index signature,
                        const std::function<void(HolderBase&)>& call) {
  auto it = channels_.find(std::string(name));
  if (it == channels_.end()) return;
  if (it->second.signature != signature) {
    log_.Error("bus: '" + std::string(name) + "' broadcast with another signature than its listeners'; dropped");
    return;
  }
  // A copy: listeners may add or remove listeners, or clear the bus, while it is delivered.
  const std::vector<Listener> snapshot = it->second.listeners;
  // An own copy, since a listener may free the text that name points at.
  const std::string key(name);
  for (const Listener& listener : snapshot) {
    // Looked up again for each listener: the previous call may have erased the channel or rehashed
    // the map. The id test then skips listeners removed during this delivery.
    auto channel = channels_.find(key);
    if (channel == channels_.end()) return;
    const auto& live = channel->second.listeners;
    const bool stillThere =
        std::any_of(live.begin(), live.end(), [&](const Listener& l) { return l.id == listener.id; });
    if (stillThere) call(*listener.holder);
  }
}

void Messenger::RemoveListener(std::string_view name, ListenerId id) {
  auto it = channels_.find(std::string(name));
  if (it == channels_.end()) return;
  // An emptied channel stays, and so does its signature, until Cleanup.
  std::erase_if(it->second.listeners, [id](const Listener& l) { return l.id == id; });
}

void Messenger::Cleanup() {
  for (auto it = channels_.begin(); it != channels_.end();) {
    std::erase_if(it->second.listeners, [](const Listener& l) { return !l.permanent; });
    // A channel with a permanent listener left keeps its signature too.
    it = it->second.listeners.empty() ? channels_.erase(it) : std::next(it);
  }
}

size_t Messenger::ListenerCount() const {
  size_t count = 0;
  for (const auto& [name, channel] : channels_) count += channel.listeners.size();
  return count;
}

}  // namespace baize::engine
