// The message bus: synchronous, typed, in order of registration, with zero to three arguments.
//
// The first listener of a name fixes its signature until the scene changes; a listener or a
// broadcast with another signature is refused with an error in the log. Broadcasting to nobody
// and removing an absent listener do nothing. Listeners may broadcast, add and remove listeners
// during delivery; one added during a delivery first hears the next broadcast.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace baize::engine {

class Log;

class Messenger {
 public:
  using ListenerId = uint64_t;

  explicit Messenger(Log& log) : log_(log) {}

  template <class... Args>
  ListenerId AddListener(std::string_view name, std::type_identity_t<std::function<void(Args...)>> listener,
                         bool permanent = false) {
    static_assert(sizeof...(Args) <= 3, "the bus carries at most three arguments");
    auto holder = std::make_shared<Holder<Args...>>(std::move(listener));
    return Add(name, typeid(Signature<Args...>), std::move(holder), permanent);
  }

  template <class... Args>
  void Broadcast(std::string_view name, Args... args) {
    static_assert(sizeof...(Args) <= 3, "the bus carries at most three arguments");
    Deliver(name, typeid(Signature<Args...>), [&](HolderBase& h) { static_cast<Holder<Args...>&>(h).fn(args...); });
  }

  void RemoveListener(std::string_view name, ListenerId id);
  // At a scene change: drops every listener not marked permanent, and the signatures with them.
  void Cleanup();
  size_t ListenerCount() const;

 private:
  template <class... Args>
  struct Signature {};
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class... Args>
  struct Holder final : HolderBase {
    explicit Holder(std::function<void(Args...)> f) : fn(std::move(f)) {}
    std::function<void(Args...)> fn;
  };
  struct Listener {
    ListenerId id;
    bool permanent;
    std::shared_ptr<HolderBase> holder;
  };
  struct Channel {
    std::type_index signature;
    std::vector<Listener> listeners;
  };

  ListenerId Add(std::string_view name, std::type_index signature, std::shared_ptr<HolderBase> holder, bool permanent);
  void Deliver(std::string_view name, std::type_index signature, const std::function<void(HolderBase&)>& call);

  Log& log_;
  std::unordered_map<std::string, Channel> channels_;
  ListenerId nextId_ = 1;
};

}  // namespace baize::engine
