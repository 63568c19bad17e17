#pragma once
// The game's stored data files (the profile, downloaded data, the data version) through the
// save serialiser, under its default key with the shared encrypted save settings.
//
// Nothing here destroys a file the player might still need: a save that fails is tried once
// more without deleting anything, and a file that can no longer be read is moved aside under a
// new name, never overwritten. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveSerializer.h"

namespace Quorvel::DataFileStore {

// The file's text, with the serialiser's status when it could not be read.
Engine::LoadResult Load(std::string_view file);
// The text the file held before its latest save.
Engine::LoadResult LoadPrevious(std::string_view file);
bool Exists(std::string_view file);

// Saves the text. When the file on disk cannot be read with the save settings (damaged, or
// written under other settings), it is moved aside first so the save can go ahead; any other
// failure is retried once. False after the second failure, which is logged.
[[nodiscard]] bool Save(std::string_view file, std::string_view text);

// Moves the file (or its previous copy, with `previous`) to the first free name
// "<file>.unreadable", "<file>.unreadable-2", ... and answers that name; nothing when there is
// no such file or it cannot be moved.
std::optional<std::string> KeepAside(std::string_view file, bool previous = false);

}  // namespace Quorvel::DataFileStore
