#pragma once
// The main-game scene's effect player: a pool of event emitters per effect event, made when the
// scene object becomes live. An emitter is a child object named "Sfx". Main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/SoundIngameData.h"

namespace Quorvel::Engine {
class EventEmitter;
}

namespace Quorvel {

class SoundIngameController : public Engine::Component {
 public:
  static constexpr const char* SFX_NAME = "Sfx";

  std::vector<SoundIngameData> m_listSound;  // set in the scene

  // Plays the first idle emitter of the path and answers its position in the path's list; grows
  // the list when every emitter is busy and growth is allowed. -1 for a path without emitters
  // or when none may be added.
  int PlaySound(const std::string& path);
  // Stops every emitter of the path, or the one at `id`. False for a path without emitters or
  // an id outside its list.
  bool StopSound(const std::string& path, int id, bool stopAll);

  std::size_t EmitterCount(const std::string& path) const;

  void Awake() override;

 protected:
  // Creates the emitters of m_listSound; subclasses choose the list first.
  void Preload();

 private:
  Engine::EventEmitter* CreateEmitter(const std::string& path);

  std::map<std::string, bool, std::less<>> m_dicAllowInstantiateMore;
  std::map<std::string, std::vector<Engine::Ref<Engine::EventEmitter>>, std::less<>>
      m_dictEventEmitter;
};

}  // namespace Quorvel
