#pragma once
// The address of one file on a storage server.

#include <string>
#include <string_view>

namespace Quorvel::StorageAddress {

// Whether `base` is the cloud backend's file storage, whose objects are named by the whole
// path with "/" encoded, and fetched with "?alt=media".
bool IsCloudFileStorage(std::string_view base);
// `base` + "/" + `fileName`, in the cloud file storage's form where `base` is one.
std::string FileUrl(std::string_view base, std::string_view fileName);

}  // namespace Quorvel::StorageAddress
