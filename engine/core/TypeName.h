#pragma once
// The unqualified name of a type ("EventDispatcher" for Quorvel::EventDispatcher), for objects
// created on a type's behalf.

#include <string>
#include <typeinfo>

namespace Quorvel::Engine {

std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return UnqualifiedTypeName(typeid(T));
}

}  // namespace Quorvel::Engine
