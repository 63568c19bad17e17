#pragma once
// The small records of the game's data files and of two remote values that hold JSON text.

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/profile/SongDataModel.h"

namespace Quorvel {

// "GameConfigVersion": the version of the data set and of the song list that belongs to it.
struct GameConfigVersion {
  int Version = 0;
  int VersionSongServes = 0;
};
TARVONA_JSON_RECORD(GameConfigVersion, Version, VersionSongServes)

// "ListSongServers" (with a location suffix): the song catalog, in display order.
struct ListSongServersConfig {
  int Version = 0;
  // The lowest QVGameConfig::APKVersionConfig that may use this list.
  int MinVersionSupport = 0;
  std::vector<SongDataModel> ListSong;
};
TARVONA_JSON_RECORD(ListSongServersConfig, Version, MinVersionSupport, ListSong)

struct RegionDataModel {
  std::string ID;  // the file suffix of the region
  std::vector<std::string> ListCountry;
};
TARVONA_JSON_RECORD(RegionDataModel, ID, ListCountry)

// The remote value LocalizeSupport: countries and regions (in order of preference) that have
// data files of their own. Country codes are upper case.
struct LocalizeSupport {
  std::vector<std::string> ListCountry;
  std::vector<RegionDataModel> ListRegion;
};
TARVONA_JSON_RECORD(LocalizeSupport, ListCountry, ListRegion)

// The remote value URLStorages: storage-server base addresses in order of preference.
struct ListStringData {
  std::vector<std::string> ListString;
};
TARVONA_JSON_RECORD(ListStringData, ListString)

}  // namespace Quorvel
