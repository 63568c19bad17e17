#pragma once
// Multicast callbacks identified by (owner, handler), like method-group delegates: adding the
// same pair twice gives two entries, and removal takes out the most recently added equal entry.
// Invocation runs over a snapshot, so handlers may add or remove during a call.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Quorvel::Engine {

// Identity of a handler: its owner and the bytes of its member-function pointer (or a tag).
struct CallbackKey {
  const void* owner = nullptr;
  std::type_index methodType = typeid(void);
  std::array<std::byte, 2 * sizeof(void*)> method{};

  template <class T, class M>
  static CallbackKey Of(const T* owner, M T::*method) {
    static_assert(sizeof(method) <= sizeof(CallbackKey::method));
    CallbackKey key;
    key.owner = owner;
    key.methodType = typeid(M T::*);
    std::memcpy(key.method.data(), &method, sizeof(method));
    return key;
  }
  // For a free function or lambda: the caller names it with a tag of its choosing.
  static CallbackKey Tagged(const void* owner, const void* tag) {
    CallbackKey key;
    key.owner = owner;
    std::memcpy(key.method.data(), &tag, sizeof(tag));
    return key;
  }
  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

template <class... Args>
struct Callback {
  CallbackKey key;
  std::function<void(Args...)> fn;

  // A handler on an engine object is skipped once that object is destroyed.
  template <class T>
  static Callback Of(T* owner, void (T::*method)(Args...)) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return {CallbackKey::Of(owner, method), [ref = Ref<T>(owner), method](Args... args) {
                if (T* live = ref.Get()) (live->*method)(std::forward<Args>(args)...);
              }};
    } else {
      return {CallbackKey::Of(owner, method),
              [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }};
    }
  }
};

template <class... Args>
class Delegate {
 public:
  void Add(Callback<Args...> callback) { m_entries.push_back(std::move(callback)); }

  template <class T>
  void Add(T* owner, void (T::*method)(Args...)) {
    Add(Callback<Args...>::Of(owner, method));
  }

  // A lambda with no identity of its own: tag it to remove it later.
  void Add(std::function<void(Args...)> fn, const void* tag = nullptr) {
    m_entries.push_back({CallbackKey::Tagged(nullptr, tag), std::move(fn)});
  }

  bool Remove(const CallbackKey& key) {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
      if (it->key == key) {
        m_entries.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }

  template <class T>
  bool Remove(T* owner, void (T::*method)(Args...)) {
    return Remove(CallbackKey::Of(owner, method));
  }
  bool RemoveTagged(const void* tag) { return Remove(CallbackKey::Tagged(nullptr, tag)); }

  void Invoke(Args... args) const {
    const auto snapshot = m_entries;
    for (const auto& entry : snapshot) entry.fn(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  void Clear() { m_entries.clear(); }
  bool Empty() const { return m_entries.empty(); }
  std::size_t Count() const { return m_entries.size(); }

 private:
  std::vector<Callback<Args...>> m_entries;
};

}  // namespace Quorvel::Engine
