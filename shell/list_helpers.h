// Small list helpers the tables share: removing values, shuffling with the world's random
// source, and picking by indexes.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/world.h"

namespace baize::Utility {

// For each value of listToBeRemoved, in order, removes the first equal value of listNeedRemoved.
template <class T>
std::vector<T>& RemoveList(std::vector<T>& listNeedRemoved, std::span<const T> listToBeRemoved) {
  for (const T& value : listToBeRemoved) {
    auto it = std::find(listNeedRemoved.begin(), listNeedRemoved.end(), value);
    if (it != listNeedRemoved.end()) listNeedRemoved.erase(it);
  }
  return listNeedRemoved;
}
template <class T>
std::vector<T>& RemoveList(std::vector<T>& listNeedRemoved, const std::vector<T>& listToBeRemoved) {
  return RemoveList(listNeedRemoved, std::span<const T>(listToBeRemoved));
}

// Draws the elements one by one at a uniform index; the new list holds them all and the input
// is left empty.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& input) {
  engine::Random& random = engine::World::Current().GetRandom();
  std::vector<T> shuffled;
  shuffled.reserve(input.size());
  while (!input.empty()) {
    const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(input.size())));
    shuffled.push_back(std::move(input[index]));
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return shuffled;
}

// The elements at the indexes, in the order of the indexes.
template <class T>
std::vector<T> GetList(const std::vector<T>& list, std::span<const int> indexes) {
  std::vector<T> picked;
  picked.reserve(indexes.size());
  for (int index : indexes) picked.push_back(list.at(static_cast<size_t>(index)));
  return picked;
}

}  // namespace baize::Utility
