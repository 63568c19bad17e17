#pragma once
// The bus operations as written from inside a component:
//   RegisterListener(this, EventInGameConfig::StartGame, &BoxSpawnerController::StartPlayGame);
// The listener and handler together are the listener's identity. Removal after the bus itself
// is gone does nothing (there is nothing left to remove from).

#include <any>
#include <string>

#include "game/core/EventDispatcher.h"

namespace Quorvel {

template <class T, class Id>
void RegisterListener(T* listener, const Id& eventID, void (T::*handler)(const std::any&)) {
  EventDispatcher::Instance()->RegisterListener(eventID, EventCallback::Of(listener, handler));
}

template <class T, class Id>
void RemoveListener(T* listener, const Id& eventID, void (T::*handler)(const std::any&)) {
  if (EventDispatcher* bus = EventDispatcher::Existing()) {
    bus->RemoveListener(eventID, Engine::CallbackKey::Of(listener, handler));
  }
}

template <class Id>
void PostEvent(const Id& eventID, const std::any& param = {}) {
  EventDispatcher::Instance()->PostEvent(eventID, param);
}

}  // namespace Quorvel
