#pragma once
// The authoring record of a catalog entry: its title fixes its file stem, and its background
// picture's name fixes its theme.

#include <optional>
#include <string>
#include <vector>

#include "game/profile/SongDataModel.h"

namespace Quorvel::Tarvona::Editor {

struct SongDataModelEditorItem {
  int ID = 0;
  std::string SongName;
  std::string SongNameDownload;
  std::string Author;
  ItemPrice Price;
  int ThemeID = 0;
  std::vector<SongTag> Tags;

  // The file stem follows from the title.
  void OnSongNameChanged(const std::string& value);
  SongDataModel CloneData() const;
};

struct SongDataModelEditor {
  std::optional<std::string> Background;  // the background picture's name, when there is one
  SongDataModelEditorItem SongData;

  const std::string& SongName() const { return SongData.SongName; }
  void SetSongName(const std::string& value) { SongData.SongName = value; }
  // ThemeID is the number written after the first nine characters of the picture's name.
  void SetBackground();
  static bool IsNotNullPrice(const ItemPrice& price) { return price.Type != PriceType::None; }
};

}  // namespace Quorvel::Tarvona::Editor
