/*
 * Converts song tags and price types to names, and text back to tags, through two tables indexed
 * by the enum's numeric value. Both name lookups share one range check that answers an empty name,
 * and ParseTag relies on that same empty answer to reject undefined numbers.
 */
#include "game/profile/CatalogNames.h"

#include <array>
#include <charconv>

namespace Quorvel::CatalogNames {

namespace {

// A name's position is its tag's value: "EDM" stands at 5, so the text "5" parses to it. Moving an
// entry changes what both names and numbers mean.
constexpr std::array<std::string_view, 17> kTagNames = {
    "None",      "Vocals", "Instrumentals", "Hot", "New",  "EDM",  "Pop",  "Rock", "HipHop",
    "Classical", "Dance",  "Country",       "RnB", "Folk", "Jazz", "Blue", "Latin"};

constexpr std::array<std::string_view, 8> kPriceTypeNames = {
    "None", "Ads", "Coin", "Reserved", "Free", "Level", "Gacha", "DailyReward"};

template <std::size_t N>
std::string_view NameOfValue(const std::array<std::string_view, N>& names, int value) {
  if (value < 0 || value >= static_cast<int>(N)) return {};
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view TagName(SongTag tag) { return NameOfValue(kTagNames, static_cast<int>(tag)); }

std::optional<SongTag> ParseTag(std::string_view text) {
  for (std::size_t i = 0; i < kTagNames.size(); ++i) {
    if (kTagNames[i] == text) return static_cast<SongTag>(i);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "5x" stops at the x and an empty text has no digits, so
  // both give nothing. "17" gets past this test but fails the next, since the last tag is 16.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (TagName(static_cast<SongTag>(number)).empty()) return std::nullopt;
  return static_cast<SongTag>(number);
}

std::string_view PriceTypeName(PriceType type) {
  return NameOfValue(kPriceTypeNames, static_cast<int>(type));
}

}  // namespace Quorvel::CatalogNames
