#pragma once
// One entry of the song catalog, with its price record and tags. The price type only names the
// song's unlock kind in analytics: every catalog song can be played whatever it says.

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Quorvel {

enum class PriceType {
  None = 0,
  Ads = 1,
  Coin = 2,
  Reserved = 3,
  Free = 4,
  Level = 5,
  Gacha = 6,
  DailyReward = 7
};

enum class SongTag {
  None = 0,
  Vocals = 1,
  Instrumentals = 2,
  Hot = 3,
  New = 4,
  EDM = 5,
  Pop = 6,
  Rock = 7,
  HipHop = 8,
  Classical = 9,
  Dance = 10,
  Country = 11,
  RnB = 12,
  Folk = 13,
  Jazz = 14,
  Blue = 15,
  Latin = 16,
};

struct ItemPrice {
  PriceType Type = PriceType::None;
  int Value = 0;
};
TARVONA_JSON_RECORD(ItemPrice, Type, Value)

struct SongDataModel {
  int ID = 0;
  std::string Name;
  // The song's file stem: audio stem + ".ogg", chart stem + ".json"; also its analytics name.
  std::string SongNameDownload;
  std::string Author;
  ItemPrice Price;
  std::vector<SongTag> Tags;
  int BackgroundID = 0;
  // Audio and chart are built-in resources under "Music/" rather than downloaded files.
  bool IsLocal = false;
  int ThemesID = -1;
};
TARVONA_JSON_RECORD(SongDataModel, ID, Name, SongNameDownload, Author, Price, Tags, BackgroundID,
                    IsLocal, ThemesID)

}  // namespace Quorvel
