#pragma once
// A theme as data (assets/Themes/<Name>.json): the colour slot of each note colour, the shape of
// its notes, and its colour schemes. Colours are "#rrggbb" or "#rrggbbaa". The theme colour
// slots themselves (assets/Themes/ColorSlots.json) are shared by every theme and by the gun's
// skins; the list of themes, in ThemesID order, is assets/Themes/Themes.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/JsonRecord.h"

namespace Quorvel {

// How a theme's notes look: "Cube", "Slab" (wide and low), "Pillar" (tall) or "Disc" (a flat
// round picture that faces the camera).
struct ThemeNoteStyle {
  std::string Shape = "Cube";
  float Glow = 0.6f;
};
TARVONA_JSON_RECORD(ThemeNoteStyle, Shape, Glow)

struct ThemeColorScheme {
  std::string SkyTop = "#000000";
  std::string SkyBottom = "#000000";
  std::string Ground = "#101010";  // beside the road
  std::string Road = "#202020";
  std::string Lane = "#404040";    // lane lines and the road's edges
  std::string Border = "#ffffff";  // the particle border and the hit glow
  std::string Flash = "#ffffff";   // the screen-border flash of a hit
};
TARVONA_JSON_RECORD(ThemeColorScheme, SkyTop, SkyBottom, Ground, Road, Lane, Border, Flash)

struct ThemeData {
  std::vector<int> ListMainColorID{0, 1, 2};
  ThemeNoteStyle Note;
  std::string Post = "#ffffff";  // the posts beside the road that show its speed
  std::vector<ThemeColorScheme> Schemes;
};
TARVONA_JSON_RECORD(ThemeData, ListMainColorID, Note, Post, Schemes)

struct ThemeColorSlots {
  std::vector<std::string> Slots;
};
TARVONA_JSON_RECORD(ThemeColorSlots, Slots)

struct ThemeList {
  std::vector<std::string> Themes;
};
TARVONA_JSON_RECORD(ThemeList, Themes)

// "#rrggbb" or "#rrggbbaa"; nothing for other text.
std::optional<Engine::Color> ParseColor(std::string_view text);
// As ParseColor, with magenta for text that is not a colour (so a typo shows on screen).
Engine::Color ColorOr(std::string_view text);

// The resources under "Themes/"; nothing (and a log line) when missing or malformed. A theme
// needs at least one colour scheme and three note colour slots.
std::optional<ThemeData> LoadThemeData(const std::string& name);
std::vector<Engine::Color> LoadThemeColorSlots();
std::vector<std::string> LoadThemeList();

}  // namespace Quorvel
