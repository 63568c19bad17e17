#pragma once
// Looks up a part by index in a list that a template or theme filled, where a missing entry
// means "leave that part as it is".

#include <vector>

namespace Quorvel::Tarvona {

template <class T>
const T* ListAt(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace Quorvel::Tarvona
