#include "engine/qt/heap_trim.h"

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace baize::engine::HeapTrim {

namespace {
// A trim walks the whole heap (a few milliseconds): worth it for a closed panel, not for a card.
constexpr size_t kWorthTrimming = size_t{8} << 20;
std::atomic<size_t> released{0};
}  // namespace

void Released(size_t bytes) { released.fetch_add(bytes, std::memory_order_relaxed); }

void TrimIfWorthIt() {
  if (released.load(std::memory_order_relaxed) < kWorthTrimming) return;
  released.store(0, std::memory_order_relaxed);
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace baize::engine::HeapTrim
