/*
 * Forms the address of a stored file, comparing the base's exact host name to choose between a
 * plain path and an encoded object name.
 */
#include "game/profile/StorageAddress.h"

namespace Quorvel::StorageAddress {

namespace {
constexpr std::string_view kCloudFileStorageHost = "firebasestorage.googleapis.com";
}

bool IsCloudFileStorage(std::string_view base) {
  std::string_view rest = base;
  if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
  }
  const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
  return host == kCloudFileStorageHost;
}

std::string FileUrl(std::string_view base, std::string_view fileName) {
  std::string url(base);
  url += '/';
  if (!IsCloudFileStorage(base)) return url.append(fileName);
  for (const char c : fileName) {
    if (c == '/') {
      url += "%2F";
    } else {
      url += c;
    }
  }
  return url + "?alt=media";
}

}  // namespace Quorvel::StorageAddress
