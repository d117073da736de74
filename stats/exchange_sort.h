// The charts' sort: for each place, swap with every later entry that is larger. Ties end in the
// order this leaves, which the charts have always shown.
#pragma once

#include <utility>
#include <vector>

namespace baize {

template <class T, class Key>
void ExchangeSort(std::vector<T>& list, Key key) {
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (key(list[i]) < key(list[j])) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace baize
