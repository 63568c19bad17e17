#pragma once
// The names of song tags and price types, as the data files, the song-list tabs and analytics
// write them.

#include <optional>
#include <string_view>

#include "game/profile/SongDataModel.h"

namespace Quorvel::CatalogNames {

// The tag's name ("EDM"); empty for a value that names no tag.
std::string_view TagName(SongTag tag);
// A defined tag named by its name or its number ("Hot", "5"); nothing otherwise.
std::optional<SongTag> ParseTag(std::string_view text);
// The price type's name ("Coin"); the reserved type 3 is "Reserved".
std::string_view PriceTypeName(PriceType type);

}  // namespace Quorvel::CatalogNames
