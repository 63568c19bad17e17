#pragma once
// How the serialiser writes a file: in the clear (still checked for damage) or encrypted with
// AES-256-GCM under a password. The password is never logged or written anywhere.

#include <string>

namespace Quorvel::Engine {

struct SaveSettings {
  enum class Encryption { None, Aes };

  Encryption encryption = Encryption::None;
  std::string password;

  // AES with the deployment's password: the environment variable TARVONA_SAVE_PASSWORD when
  // set and not empty, else the password built in (CMake's TARVONA_SAVE_PASSWORD_DEFAULT).
  static SaveSettings Encrypted();
};

}  // namespace Quorvel::Engine
