/*
 * Encrypts, decrypts and hashes byte strings with OpenSSL. Seal takes a salt and key from
 * WritingKey, while Open takes the salt from the data and asks KeyFor for the key; both lookups
 * fall back on Derive when the cache has no match. The cache is the shared state here, and each
 * lookup holds g_cacheMutex for its whole run. A failed step in Seal or Open gives an empty
 * answer.
 */
#include "engine/storage/SaveCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <deque>
#include <memory>
#include <mutex>

namespace Quorvel::Engine::SaveCrypto {

namespace {

constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
// The count is not stored in the sealed data, so changing it makes existing data derive a
// different key and fail to open.
constexpr int kIterations = 100'000;
constexpr std::size_t kCachedKeys = 8;

using Key = std::array<unsigned char, kKeySize>;

struct CachedKey {
  std::string password;
  std::string salt;
  Key key;
  // OPENSSL_cleanse is used because a plain memset on memory about to die may be optimised away.
  ~CachedKey() { OPENSSL_cleanse(key.data(), key.size()); }
};

std::mutex g_cacheMutex;
// Most recently used first; saves reuse the newest salt of their password.
std::deque<CachedKey> g_cache;

const unsigned char* Bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::optional<Key> Derive(std::string_view password, std::string_view salt) {
  Key key;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                        static_cast<int>(salt.size()), kIterations, EVP_sha256(),
                        static_cast<int>(key.size()), key.data()) != 1) {
    return std::nullopt;
  }
  return key;
}

// Callers hold g_cacheMutex. Entries leave in the order they were derived: with eight held, a
// ninth goes in front and the oldest drops off the back. A cache hit moves nothing.
void Remember(std::string_view password, std::string_view salt, const Key& key) {
  g_cache.push_front({std::string(password), std::string(salt), key});
  if (g_cache.size() > kCachedKeys) g_cache.pop_back();
}

// The key for a file of this salt, derived once.
std::optional<Key> KeyFor(std::string_view password, std::string_view salt) {
  std::lock_guard lock(g_cacheMutex);
  for (const auto& entry : g_cache) {
    if (entry.password == password && entry.salt == salt) return entry.key;
  }
  // Deriving under the lock makes a second thread with the same password and salt wait and then
  // find the entry, not repeat the work.
  auto key = Derive(password, salt);
  if (key) Remember(password, salt, *key);
  return key;
}

// A salt and key to write with: the newest one of this password, or a fresh random salt.
std::optional<std::pair<std::string, Key>> WritingKey(std::string_view password) {
  std::lock_guard lock(g_cacheMutex);
  // Open also fills this cache, so a save that follows a load can take the loaded file's salt and
  // skip the derivation.
  for (const auto& entry : g_cache) {
    if (entry.password == password) return std::pair{entry.salt, entry.key};
  }
  std::string salt(kSaltSize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1)
    return std::nullopt;
  auto key = Derive(password, salt);
  if (!key) return std::nullopt;
  Remember(password, salt, *key);
  return std::pair{salt, *key};
}

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

}  // namespace

std::optional<std::string> Seal(std::string_view plain, std::string_view password,
                                std::string_view context) {
  auto writing = WritingKey(password);
  if (!writing) return std::nullopt;
  const auto& [salt, key] = *writing;
  std::string out(kSaltSize + kNonceSize + plain.size() + kTagSize, '\0');
  auto* cursor = reinterpret_cast<unsigned char*>(out.data());
  std::copy(salt.begin(), salt.end(), cursor);
  unsigned char* nonce = cursor + kSaltSize;
  unsigned char* cipher = nonce + kNonceSize;
  // The key is reused across saves, so the nonce must be fresh each time: GCM loses its protection
  // when a key and nonce pair repeats.
  if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;

  Context ctx(EVP_CIPHER_CTX_new());
  int length = 0;
  // The order is fixed: the context goes in first with a null output, as authenticated but
  // unencrypted data, then the text, then Final, and only then can the tag be read. GCM output is
  // as long as its input, so for 10 bytes of text the tag lies at offset 16 + 12 + 10 = 38 of 54.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(context),
                        static_cast<int>(context.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), cipher, &length, Bytes(plain), static_cast<int>(plain.size())) !=
          1 ||
      EVP_EncryptFinal_ex(ctx.get(), cipher + length, &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) != 1) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> Open(std::string_view sealed, std::string_view password,
                                std::string_view context) {
  // Under 44 bytes there is no room for salt, nonce and tag, and the unsigned subtraction below
  // would wrap. Exactly 44 is an empty text.
  if (sealed.size() < kSaltSize + kNonceSize + kTagSize) return std::nullopt;
  const std::string_view salt = sealed.substr(0, kSaltSize);
  const auto* nonce = Bytes(sealed.substr(kSaltSize, kNonceSize));
  const std::string_view cipher =
      sealed.substr(kSaltSize + kNonceSize, sealed.size() - kSaltSize - kNonceSize - kTagSize);
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  auto key = KeyFor(password, salt);
  if (!key) return std::nullopt;

  std::string plain(cipher.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  Context ctx(EVP_CIPHER_CTX_new());
  int length = 0;
  // The tag must be set before Final, which is the step that checks it.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), nonce) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(context),
                        static_cast<int>(context.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), out, &length, Bytes(cipher), static_cast<int>(cipher.size())) !=
          1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out + length, &length) != 1) {
    // The bytes decrypted so far have not passed the tag check, so they are wiped, not returned.
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

std::string Digest(std::string_view bytes) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size,
             EVP_sha256(), nullptr);
  digest.resize(size);
  return digest;
}

}  // namespace Quorvel::Engine::SaveCrypto
