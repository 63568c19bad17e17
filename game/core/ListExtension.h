#pragma once
// A list used as a stack whose top is index 0 (the back-key stack).

#include <cstddef>
#include <utility>
#include <vector>

namespace Quorvel::ListExtension {

template <class T>
void Push(std::vector<T>& list, T item) {
  list.insert(list.begin(), std::move(item));
}

// Reads, removes and returns the element at index; the caller checks the index is in range.
template <class T>
T Pop(std::vector<T>& list, std::size_t index = 0) {
  T item = std::move(list.at(index));
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

}  // namespace Quorvel::ListExtension
