/*
 * Keeps two listener tables, one keyed by QVEventID and one by text, and runs both through the
 * same three templates so that they behave alike. The same name in both forms is two separate
 * events.
 */
#include "game/core/EventDispatcher.h"

namespace Quorvel {

namespace {

template <class Map, class Key>
void Register(Map& map, const Key& key, EventCallback callback) {
  map[key].push_back(std::move(callback));
}

template <class Map, class Key>
void Post(Map& map, const Key& key, const std::any& param) {
  auto it = map.find(key);
  if (it == map.end()) return;
  if (it->second.empty()) {
    // Remove leaves an emptied list in the map; the next post of that key erases it here.
    map.erase(it);
    return;
  }
  // Listeners may register or remove during the calls, which could invalidate iteration over the
  // live list. One removed midway is still called this time.
  const std::vector<EventCallback> snapshot = it->second;
  for (const auto& listener : snapshot) listener.fn(param);
}

template <class Map, class Key>
void Remove(Map& map, const Key& key, const Engine::CallbackKey& callback) {
  auto it = map.find(key);
  if (it == map.end() || it->second.empty()) return;
  auto& list = it->second;
  // Searches from the end, so entries A, B, A become A, B after one removal of A.
  for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
    if (entry->key == callback) {
      list.erase(std::next(entry).base());
      return;
    }
  }
}

}  // namespace

void EventDispatcher::RegisterListener(QVEventID eventID, EventCallback callback) {
  Register(m_listenersQV, eventID, std::move(callback));
}
void EventDispatcher::RegisterListener(const std::string& eventID, EventCallback callback) {
  Register(m_listenerString, eventID, std::move(callback));
}
void EventDispatcher::PostEvent(QVEventID eventID, const std::any& param) {
  Post(m_listenersQV, eventID, param);
}
void EventDispatcher::PostEvent(const std::string& eventID, const std::any& param) {
  Post(m_listenerString, eventID, param);
}
void EventDispatcher::RemoveListener(QVEventID eventID, const Engine::CallbackKey& callback) {
  Remove(m_listenersQV, eventID, callback);
}
void EventDispatcher::RemoveListener(const std::string& eventID,
                                     const Engine::CallbackKey& callback) {
  Remove(m_listenerString, eventID, callback);
}
void EventDispatcher::ClearAllListener() {
  m_listenersQV.clear();
  m_listenerString.clear();
}

}  // namespace Quorvel
