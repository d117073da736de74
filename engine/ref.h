// Weak handles to engine objects: a handle tests as absent once its object is destroyed.
#pragma once

#include <memory>

namespace baize::engine {

// Shared between an object and every handle to it; the object clears it when it dies.
struct Liveness {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object, std::shared_ptr<Liveness> liveness) : object_(object), liveness_(std::move(liveness)) {}

  T* get() const { return liveness_ && liveness_->alive ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  void reset() { *this = Ref(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<Liveness> liveness_;
};

}  // namespace baize::engine
