#pragma once
// The cryptography of save files. Sealed data is salt (16) | nonce (12) | ciphertext | tag (16):
// AES-256-GCM under a key derived from the password with PBKDF2-HMAC-SHA256, and `context`
// (the container header) authenticated with it. Open answers nothing for any change to the
// data, the context or the password, which GCM cannot tell apart. Derived keys are cached per
// password and salt, so only the first save or load of a run pays for the derivation.
// Callable from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Engine::SaveCrypto {

std::optional<std::string> Seal(std::string_view plain, std::string_view password,
                                std::string_view context);
std::optional<std::string> Open(std::string_view sealed, std::string_view password,
                                std::string_view context);
// SHA-256 of the bytes, 32 raw bytes.
std::string Digest(std::string_view bytes);

}  // namespace Quorvel::Engine::SaveCrypto
