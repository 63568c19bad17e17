#pragma once
// One effect event of the main game and how many emitters it keeps ready.

#include <string>
#include <vector>

namespace Quorvel {

struct SoundIngameData {
  std::string Event;  // the event path
  int NumberPreload = 0;
  bool AllowInstantiateMore = true;  // may grow when every emitter is busy
};

// The effect list of one gun sound set.
struct CustomListSound {
  std::string Name;
  std::vector<SoundIngameData> m_listSound;
};

}  // namespace Quorvel
