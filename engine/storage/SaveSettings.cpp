/*
 * Supplies the settings for encrypted saves, looking the password up afresh on each call.
 */
#include "engine/storage/SaveSettings.h"

#include <cstdlib>

namespace Quorvel::Engine {

SaveSettings SaveSettings::Encrypted() {
  const char* deployed = std::getenv("TARVONA_SAVE_PASSWORD");
  return {Encryption::Aes, deployed && *deployed ? deployed : TARVONA_SAVE_PASSWORD_DEFAULT};
}

}  // namespace Quorvel::Engine
