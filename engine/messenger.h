// The message bus: synchronous, typed, in order of registration, with zero to three arguments.
//
// The first listener of a name fixes its signature until the scene changes; a listener or a
// broadcast with another signature is refused with an error in the log. Signatures compare by
// value type: a listener of `const Record&` hears a broadcast of a `Record`, and a text literal
// travels as a std::string; a double is not taken for a float. Broadcasting to nobody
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
    auto holder = std::make_shared<Holder<Carried<Args>...>>(
        [fn = std::move(listener)](const Carried<Args>&... args) { fn(args...); });
    return Add(name, typeid(Signature<Carried<Args>...>), std::move(holder), permanent);
  }

  template <class... Args>
  void Broadcast(std::string_view name, const Args&... args) {
    static_assert(sizeof...(Args) <= 3, "the bus carries at most three arguments");
    Deliver(name, typeid(Signature<Carried<Args>...>),
            [&](HolderBase& h) { static_cast<Holder<Carried<Args>...>&>(h).fn(Carried<Args>(args)...); });
  }

  void RemoveListener(std::string_view name, ListenerId id);
  // At a scene change: drops every listener not marked permanent, and the signatures with them.
  void Cleanup();
  size_t ListenerCount() const;

 private:
  // What an argument travels as: its value type, with text literals as strings.
  template <class T>
  using Carried = std::conditional_t<std::is_convertible_v<std::decay_t<T>, const char*> &&
                                         !std::is_null_pointer_v<std::decay_t<T>>,
                                     std::string, std::remove_cvref_t<T>>;
  template <class... Args>
  struct Signature {};
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class... Args>
  struct Holder final : HolderBase {
    explicit Holder(std::function<void(const Args&...)> f) : fn(std::move(f)) {}
    std::function<void(const Args&...)> fn;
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
