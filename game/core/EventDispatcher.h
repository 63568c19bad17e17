#pragma once
// The process-wide event bus. Listeners are identified by (owner, handler); registering a pair
// twice gives two entries. A post calls the listeners of its key in registration order, over the
// list as it was when the post began, before it returns. An exception thrown by a listener ends
// the post and reaches the poster. Main thread only.

#include <any>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/core/QVEventID.h"
#include "game/core/SingletonMono.h"

namespace Quorvel {

using EventCallback = Engine::Callback<const std::any&>;

class EventDispatcher : public SingletonMono<EventDispatcher> {
 public:
  void RegisterListener(QVEventID eventID, EventCallback callback);
  void RegisterListener(const std::string& eventID, EventCallback callback);
  void PostEvent(QVEventID eventID, const std::any& param = {});
  void PostEvent(const std::string& eventID, const std::any& param = {});
  void RemoveListener(QVEventID eventID, const Engine::CallbackKey& callback);
  void RemoveListener(const std::string& eventID, const Engine::CallbackKey& callback);
  void ClearAllListener();
  void Initialize() {}

  // For tests: whether the key has an entry (possibly with an empty list).
  bool HasEntry(QVEventID eventID) const { return m_listenersQV.contains(eventID); }
  bool HasEntry(const std::string& eventID) const { return m_listenerString.contains(eventID); }

  void OnDestroy() override { ClearAllListener(); }

 private:
  std::map<QVEventID, std::vector<EventCallback>> m_listenersQV;
  std::unordered_map<std::string, std::vector<EventCallback>> m_listenerString;
};

}  // namespace Quorvel
