/*
 * Derives a song's file stem from its title and its theme number from the background picture's
 * name, and copies the record into the catalog type. CloneData takes both values as they stand.
 * After a change of title or picture, OnSongNameChanged or SetBackground must therefore run first.
 */
#include "game/chart/Editor/SongDataModelEditor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "game/core/Common.h"

namespace Quorvel::Tarvona::Editor {

void SongDataModelEditorItem::OnSongNameChanged(const std::string& value) {
  std::string stem = value;
  std::replace(stem.begin(), stem.end(), ' ', '_');
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::string_view removed = "@&'()<>#-?";
  // Spaces are already underscores here, so "Rock & Roll" becomes rock__roll, with two of them.
  std::erase_if(stem, [&](char c) { return removed.find(c) != std::string_view::npos; });
  SongNameDownload = std::move(stem);
}

SongDataModel SongDataModelEditorItem::CloneData() const {
  SongDataModel song;
  song.ID = ID;
  song.Name = SongName;
  song.SongNameDownload = SongNameDownload;
  song.Author = Author;
  song.Price = ItemPrice{Price.Type, Price.Value};
  song.ThemesID = ThemeID;
  song.Tags = Tags;
  return song;
}

void SongDataModelEditor::SetBackground() {
  if (!Background) {
    SongData.ThemeID = 0;
    return;
  }
  constexpr std::size_t prefix = 9;  // the fixed prefix of background picture names
  const std::string& name = *Background;
  int theme = 0;
  // A name shorter than the prefix leaves an empty range, which from_chars reports as an error. A
  // tail of 12 gives theme 12, while 12b stops early and gives 0.
  const char* begin = name.data() + std::min(prefix, name.size());
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(begin, end, theme);
  if (ec != std::errc() || ptr != end) {
    Common::LogWarningFormat("Background '{}' has no theme number after its ninth character", name);
    theme = 0;
  }
  SongData.ThemeID = theme;
}

}  // namespace Quorvel::Tarvona::Editor
